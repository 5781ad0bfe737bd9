#pragma once

#include "trelix/sqlite/SQLiteLog.h"
#include "trelix/sqlite/SQLiteRecord.h"
#include "trelix/util/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelix {

class SQLite;
class SQLiteModelTypeInfos;
class SQLiteTableRelation;
class SQLiteTypeDescription;

// Base of records that find and save themselves (and the records of their related tables) through
// the database layer. A derived type passes its description to the constructor; its table must have
// been registered before the first record is made. Records are owned by std::shared_ptr.
//
//   struct Patient : SQLiteModel {
//       Patient() : SQLiteModel(describe()) {}
//       std::int32_t id = 0;
//       std::string name;
//       static const SQLiteTypeDescription& describe();
//   };
class SQLiteModel : public SQLiteRecord, public std::enable_shared_from_this<SQLiteModel> {
public:
    // How lists of records reach the success handler: as records of the type, or as plain rows.
    enum class Collection { TypedList, PlainList };

    // What a find or save hands to the success handler.
    struct Result {
        enum class Kind { None, Record, Records };
        Kind kind = Kind::None;
        // The record itself (Kind::Record).
        SQLiteModel* record = nullptr;
        // The found records (Kind::Records with Collection::TypedList).
        std::vector<std::shared_ptr<SQLiteRecord>> records;
        // The found rows (Kind::Records), always given.
        Value rows;
    };

    using SuccessHandler = std::function<void(const Result&)>;
    using ErrorHandler = std::function<void(const SQLiteLog&)>;

    // Throws SQLiteError "Table for model ... not found!..." when the type's table is not registered.
    explicit SQLiteModel(const SQLiteTypeDescription& type);
    ~SQLiteModel() override;
    SQLiteModel(const SQLiteModel&) = delete;
    SQLiteModel& operator=(const SQLiteModel&) = delete;

    const SQLiteTypeDescription& typeDescription() const final { return *xmlDefinition_; }

    // Finds the rows matching the where text. Throws SQLiteError when no layer can be found.
    void find(const std::string& where, SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    void findAll(SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    void findFirst(SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    void findLast(SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    void loadRelatedTables();

    // Saves the record through its table's save procedure, inside a transaction when none is open;
    // the integer key takes the engine's row id once the statement finishes, then related records
    // are saved. The success handler is called when the save has been issued.
    void save(SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    static void saveBulk(const std::vector<std::shared_ptr<SQLiteModel>>& models,
                         SuccessHandler onSuccess = {}, ErrorHandler onError = {});
    // Replaces the table's derived save procedure with the given SQL.
    void storeCustomInsertProcedure(const std::string& sql);
    // Copies every plain column present in the object, then loads the related tables.
    void parseObject(const Object& object);

    void setSQLite(SQLite* sqlite) { sqlite_ = sqlite; }
    SQLite* getSQLite() const { return sqlite_; }
    void setSuccessHandler(SuccessHandler handler) { successHandler_ = std::move(handler); }
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    const std::string& tableName() const { return tableName_; }

    const std::string& loadClause() const { return loadClause_; }
    const Value& searchResult() const { return searchResult_; }
    const std::string& findFirstClause() const { return findFirstClause_; }
    const std::string& findLastClause() const { return findLastClause_; }
    const SQLiteModelTypeInfos& modelTypeInfos() const { return *modelTypeInfos_; }
    std::int32_t countRelatedContent() const { return countRelatedContent_; }

    bool autoDeepLoad = false;
    Collection collectionClass = Collection::TypedList;

    // Called with the engine's last row id when the save statement has finished.
    void onModelSave(std::int64_t lastInsertRowId);

private:
    SQLite& requireSQLite(const char* message);
    void installErrorHandler(SQLite& layer);
    void onModelLoad(const Value& rows);
    void onLoadedRelatedData(SQLiteTableRelation& relation);
    void finishLoading();
    void callSuccess(const Result& result);
    Result listResult(const Value& rows) const;
    std::vector<std::shared_ptr<SQLiteTableRelation>> getExternalTables();
    void updateRelatedTables();
    void copyColumns(const Object& row);
    std::shared_ptr<SQLiteModel> owner();

    SQLite* sqlite_ = nullptr;
    std::string tableName_;
    const SQLiteTypeDescription* xmlDefinition_ = nullptr;
    SuccessHandler successHandler_;
    ErrorHandler errorHandler_;
    std::int32_t countRelatedContent_ = 0;
    std::string loadClause_;
    Value searchResult_;
    std::int32_t countModels_ = 0;
    std::string findLastClause_;
    std::string findFirstClause_;
    std::shared_ptr<const SQLiteModelTypeInfos> modelTypeInfos_;

    std::vector<std::shared_ptr<SQLiteTableRelation>> pendingRelations_;
    std::vector<std::shared_ptr<SQLiteRecord>> loadedRecords_;
    bool savePending_ = false;
    // Expires with the record, so callbacks that outlive it do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace trelix
