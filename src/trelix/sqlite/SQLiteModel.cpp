/*
 * Ties a record object to its table: finds rows and copies them into fields, follows holder
 * columns to related records, and saves the record and then its children. The SQLite layer
 * delivers results through handler slots, or as return values in synchronous mode; both ways lead
 * to onModelLoad() and onModelSave(). Counters tell when the last awaited load is in and the
 * success handler may run. Callbacks that use the record also hold a weak reference to alive_ and
 * do nothing once the record is gone.
 */
#include "trelix/sqlite/SQLiteModel.h"

#include "trelix/sqlite/SQLProcedure.h"
#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteAnnotation.h"
#include "trelix/sqlite/SQLiteColumn.h"
#include "trelix/sqlite/SQLiteError.h"
#include "trelix/sqlite/SQLiteModelTypeInfos.h"
#include "trelix/sqlite/SQLiteTable.h"
#include "trelix/sqlite/SQLiteTableRelation.h"
#include "trelix/sqlite/SQLiteTypeDescription.h"
#include "trelix/util/Trace.h"

#include <algorithm>

namespace trelix {

namespace {

const char* const kLoadWithoutLayer = "Please define a SQLite instance before you load the model.";
const char* const kSaveWithoutLayer = "Please define a SQLite instance before you save the model.";
const char* const kBulkWithoutLayer = "Please define a SQLite instance before saving a collection.";

// The registered table whose name equals the given one without regard to letter case.
const SQLiteTypeDescription* registeredTypeOfTable(const std::string& tableName) {
    // The annotation serves only to borrow its name comparison.
    const SQLiteAnnotation probe(tableName);
    for (const auto& [name, table] : SQLiteTable::storedDefinitions)
        if (probe.is(table->className))
            return table->tableClass;
    // Without a match the relation carries no row type.
    return nullptr;
}

} // namespace

// The description is kept by pointer and must outlive the record.
SQLiteModel::SQLiteModel(const SQLiteTypeDescription& type)
    : xmlDefinition_(&type), modelTypeInfos_(SQLiteModelTypeInfos::get(type)) {
    tableName_ = modelTypeInfos_->tableName;
    findFirstClause_ = modelTypeInfos_->findFirstClause;
    findLastClause_ = modelTypeInfos_->findLastClause;
}

SQLiteModel::~SQLiteModel() = default;

// A layer given through setSQLite() wins; otherwise the one from getUniqueSQLite() is remembered
// in sqlite_. The record does not own it, so the layer must live as long as the record uses it.
SQLite& SQLiteModel::requireSQLite(const char* message) {
    if (!sqlite_)
        sqlite_ = SQLite::getUniqueSQLite();
    if (!sqlite_)
        throw SQLiteError(message);
    return *sqlite_;
}

// Replaces the layer's current error handler, so errors go to the record that installed its
// handler last. errorHandler_ is read when the error arrives, so a handler set in the meantime is
// the one called.
void SQLiteModel::installErrorHandler(SQLite& layer) {
    std::weak_ptr<int> alive = alive_;
    layer.errorHandler = [this, alive](const SQLiteLog& log) {
        if (!alive.expired() && errorHandler_)
            errorHandler_(log);
    };
}

std::shared_ptr<SQLiteModel> SQLiteModel::owner() {
    // weak_from_this() gives null for a record without a shared owner, such as one on the stack,
    // and so allows a clear error text.
    auto self = weak_from_this().lock();
    if (!self)
        throw SQLiteError("The record must be owned by a std::shared_ptr to be saved.");
    return self;
}

// ---- finding ------------------------------------------------------------------------------------

void SQLiteModel::find(const std::string& where, SuccessHandler onSuccess, ErrorHandler onError) {
    SQLite& layer = requireSQLite(kLoadWithoutLayer);
    // A handler left out keeps the one stored earlier.
    if (onSuccess)
        successHandler_ = std::move(onSuccess);
    if (onError)
        errorHandler_ = std::move(onError);
    // Both slots are filled before load() starts, so that no outcome arrives without a receiver.
    installErrorHandler(layer);
    std::weak_ptr<int> alive = alive_;
    layer.successHandler = [this, alive](const Value& rows) {
        if (!alive.expired())
            onModelLoad(rows);
    };
    Value rows = layer.load(*xmlDefinition_, where);
    // Synchronous mode returns the rows instead of calling the handler: hand them on here.
    if (layer.sync()) {
        // Cleared so that the layer keeps no callback to this record after a synchronous load.
        layer.successHandler = nullptr;
        if (layer.log().sqlError) {
            if (errorHandler_)
                errorHandler_(layer.log());
        } else {
            onModelLoad(rows);
        }
    }
}

void SQLiteModel::findAll(SuccessHandler onSuccess, ErrorHandler onError) {
    // Set before find(), because a synchronous load completes inside that call and finishLoading()
    // chooses the kind of result by this text.
    loadClause_ = "all";
    find(std::string(), std::move(onSuccess), std::move(onError));
}

void SQLiteModel::findFirst(SuccessHandler onSuccess, ErrorHandler onError) {
    loadClause_ = "first";
    find(findFirstClause_, std::move(onSuccess), std::move(onError));
}

void SQLiteModel::findLast(SuccessHandler onSuccess, ErrorHandler onError) {
    loadClause_ = "last";
    find(findLastClause_, std::move(onSuccess), std::move(onError));
}

// Zero, one and several rows take separate paths. A single row also fills this record's own
// fields; several rows leave them unchanged.
void SQLiteModel::onModelLoad(const Value& rows) {
    // Anything other than a list counts as no rows, which makes the list() call below valid.
    searchResult_ = rows.isList() ? rows : Value(List{});
    const List& list = searchResult_.list();
    loadedRecords_.clear();
    // Entries that are not objects, or for which fromRow() gives null, add no record, so
    // loadedRecords_ can be shorter than the row list.
    for (const Value& row : list)
        if (row.isObject())
            if (auto record = xmlDefinition_->fromRow(row.object()))
                loadedRecords_.push_back(std::move(record));

    if (list.empty()) {
        // An empty result uses the handler up. It is taken out before the call, so the handler can
        // start another search with a new one; the explicit null is needed because a moved-from
        // std::function has an unspecified state.
        SuccessHandler handler = std::move(successHandler_);
        successHandler_ = nullptr;
        if (handler)
            handler(Result{});
        return;
    }
    if (list.size() == 1) {
        const Value& row = loadClause_ == "last" ? list.back() : list.front();
        if (row.isObject())
            copyColumns(row.object());
        // With deep loading the answer waits for finishLoading(); otherwise it goes out now as a
        // list of one row.
        if (autoDeepLoad)
            loadRelatedTables();
        else
            callSuccess(listResult(searchResult_));
        return;
    }
    if (!autoDeepLoad) {
        callSuccess(listResult(searchResult_));
        return;
    }
    // Every found record loads its related tables; the rows go out when the last one is done.
    std::vector<std::shared_ptr<SQLiteModel>> models;
    // Records that are not models have no related tables to load and are not counted.
    for (const auto& record : loadedRecords_)
        if (auto model = std::dynamic_pointer_cast<SQLiteModel>(record))
            models.push_back(model);
    // Set before the loop, because a model without related tables finishes inside
    // loadRelatedTables(). Three models count 3, 2, 1, 0, and the rows go out at 0.
    countModels_ = static_cast<std::int32_t>(models.size());
    if (models.empty()) {
        callSuccess(listResult(searchResult_));
        return;
    }
    std::weak_ptr<int> alive = alive_;
    for (const auto& model : models) {
        model->setSQLite(sqlite_);
        // The model's success handler serves here as the signal that its related tables are in.
        model->setSuccessHandler([this, alive](const Result&) {
            if (alive.expired())
                return;
            if (--countModels_ == 0)
                callSuccess(listResult(searchResult_));
        });
        model->loadRelatedTables();
    }
}

// Fields that are not writable, or whose column the row lacks, keep their values. Holder columns
// are left to the relations.
void SQLiteModel::copyColumns(const Object& row) {
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(*xmlDefinition_);
    for (const SQLiteColumn* column : table->plainColumns()) {
        const SQLiteFieldDescription* field = xmlDefinition_->field(column->name);
        if (field && field->writable() && row.has(column->name))
            field->set(*this, row.get(column->name));
    }
}

SQLiteModel::Result SQLiteModel::listResult(const Value& rows) const {
    Result result;
    result.kind = Result::Kind::Records;
    result.rows = rows;
    if (collectionClass == Collection::TypedList)
        result.records = loadedRecords_;
    return result;
}

// The handler stays stored after the call, so a later completion can reach it again.
void SQLiteModel::callSuccess(const Result& result) {
    // Copied first: the handler may replace itself or start another operation.
    SuccessHandler handler = successHandler_;
    if (handler)
        handler(result);
}

// ---- related tables -----------------------------------------------------------------------------

std::vector<std::shared_ptr<SQLiteTableRelation>> SQLiteModel::getExternalTables() {
    // Makes one relation per holder column, each with a plain pointer back to this record.
    std::vector<std::shared_ptr<SQLiteTableRelation>> relations;
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(*xmlDefinition_);
    for (const SQLiteColumn* holder : table->holderColumns()) {
        auto relation = std::make_shared<SQLiteTableRelation>();
        relation->columnName = holder->name;
        relation->holderColumn = holder->name;
        relation->foreignKey = holder->relatedTableFK;
        relation->parentKey = holder->parentColumn ? holder->parentColumn->name : std::string();
        relation->tableName = holder->relatedTableName;
        relation->tableClass = registeredTypeOfTable(holder->relatedTableName);
        relation->model = this;
        // May still be null here; loadRelatedTables() sets it again once a layer is certain.
        relation->sqlite = sqlite_;
        relations.push_back(std::move(relation));
    }
    return relations;
}

void SQLiteModel::loadRelatedTables() {
    auto relations = getExternalTables();
    // Counted before the first load starts, so that a load which completes at once cannot bring
    // the count to zero too early.
    countRelatedContent_ = static_cast<std::int32_t>(relations.size());
    // A table without holder columns needs no layer and finishes straight away.
    if (relations.empty()) {
        finishLoading();
        return;
    }
    SQLite& layer = requireSQLite(kLoadWithoutLayer);
    // Keeps the relations alive until their data arrives, since the local vector is gone once this
    // method returns.
    pendingRelations_.insert(pendingRelations_.end(), relations.begin(), relations.end());
    std::weak_ptr<int> alive = alive_;
    for (const auto& relation : relations) {
        relation->sqlite = &layer;
        const SQLiteFieldDescription* key = xmlDefinition_->field(relation->parentKey);
        // A parent key that is missing or unreadable is passed on as a null value.
        const Value parentValue = key && key->readable() ? key->get(*this) : Value();
        relation->load(parentValue, [this, alive](SQLiteTableRelation& loaded) {
            if (!alive.expired())
                onLoadedRelatedData(loaded);
        });
    }
}

void SQLiteModel::onLoadedRelatedData(SQLiteTableRelation& relation) {
    // Keeps the relation alive while it is handled, then releases it.
    std::shared_ptr<SQLiteTableRelation> keep = relation.shared_from_this();
    pendingRelations_.erase(std::remove(pendingRelations_.begin(), pendingRelations_.end(), keep),
                            pendingRelations_.end());

    // A holder for records takes the typed records; a plain holder takes the raw rows through its
    // ordinary setter.
    if (const SQLiteFieldDescription* holder = xmlDefinition_->field(relation.columnName)) {
        if (holder->setRelated)
            holder->setRelated(*this, relation.data);
        else if (holder->set)
            holder->set(*this, relation.rows);
    }
    // Children load their own related tables in turn, but this record does not wait for them: its
    // count drops below whether or not they are done.
    for (const auto& record : relation.data) {
        if (auto model = std::dynamic_pointer_cast<SQLiteModel>(record)) {
            model->setSQLite(sqlite_);
            model->loadRelatedTables();
        }
    }
    if (--countRelatedContent_ == 0)
        finishLoading();
}

// After findAll() the caller gets the found rows, otherwise the record itself. That record is a
// plain pointer, valid only while the record lives.
void SQLiteModel::finishLoading() {
    if (loadClause_ == "all") {
        callSuccess(listResult(searchResult_));
        return;
    }
    Result result;
    result.kind = Result::Kind::Record;
    result.record = this;
    callSuccess(result);
}

void SQLiteModel::parseObject(const Object& object) {
    // Plain columns come first because the related loads read their parent key from this record's
    // fields.
    copyColumns(object);
    loadRelatedTables();
}

// ---- saving -------------------------------------------------------------------------------------

void SQLiteModel::save(SuccessHandler onSuccess, ErrorHandler onError) {
    SQLite& layer = requireSQLite(kSaveWithoutLayer);
    // Checked before the transaction begins, so a record without a shared owner throws without
    // leaving one open.
    std::shared_ptr<SQLiteModel> self = owner();
    if (onSuccess)
        successHandler_ = std::move(onSuccess);
    if (onError)
        errorHandler_ = std::move(onError);
    // A save that finds a transaction open joins it and leaves the commit to whoever began it.
    const bool began = !layer.inTransaction();
    if (began)
        layer.begin();
    installErrorHandler(layer);
    // Lets onModelSave() act once per save; a repeated report finds the flag cleared and does
    // nothing.
    savePending_ = true;
    std::weak_ptr<int> alive = alive_;
    layer.resultHandler = [this, alive](SQLiteStatement&, const SQLiteResult& result) {
        if (!alive.expired())
            onModelSave(result.lastInsertRowId);
    };
    layer.sqliteModel = self;
    layer.save(self);

    bool failed = false;
    if (layer.sync()) {
        // Synchronous statements report no completion: read the row id on the same connection.
        layer.resultHandler = nullptr;
        layer.sqliteModel.reset();
        if (layer.log().sqlError) {
            failed = true;
            savePending_ = false;
        } else {
            // Read before onModelSave() runs, since the child saves started there can insert rows
            // and change the engine's last row id.
            const Value rows = layer.runQuery("SELECT last_insert_rowid() AS rowId");
            onModelSave(rows.at(0)["rowId"].toInt());
        }
    }
    if (began)
        layer.commit();

    if (failed) {
        // A save known to have failed is reported as such, never as a success.
        SQLiteLog log = layer.log();
        // Dropped so that a later operation cannot call the handler of this failed save. The error
        // handler receives a copy of the log, which stays intact if it uses the layer again.
        successHandler_ = nullptr;
        if (errorHandler_)
            errorHandler_(log);
        return;
    }
    // Outside synchronous mode this does not wait for the result handler, so the record's key may
    // not be set yet. The handler is taken out first and may itself start another save.
    SuccessHandler handler = std::move(successHandler_);
    successHandler_ = nullptr;
    if (handler) {
        Result result;
        result.kind = Result::Kind::Record;
        result.record = this;
        handler(result);
    }
}

void SQLiteModel::onModelSave(std::int64_t lastInsertRowId) {
    if (!savePending_)
        return;
    savePending_ = false;
    // The key is set before the related records are saved, because their foreign keys are read
    // from this record's fields.
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(*xmlDefinition_);
    if (const SQLiteColumn* key = table->getPrimaryKeyColumn())
        if (const SQLiteFieldDescription* field = xmlDefinition_->field(key->name);
            field && field->writable())
            field->set(*this, Value(lastInsertRowId));
    updateRelatedTables();
}

void SQLiteModel::updateRelatedTables() {
    std::shared_ptr<SQLiteTable> table = SQLiteTable::getTable(*xmlDefinition_);
    for (const SQLiteColumn* holder : table->holderColumns()) {
        const SQLiteFieldDescription* field = xmlDefinition_->field(holder->name);
        // A holder that cannot hand out records has nothing to save.
        if (!field || !field->getRelated)
            continue;
        const auto children = field->getRelated(*this);
        if (children.empty())
            continue;
        // Without the name of the owner's key no foreign key can be filled in, so these children
        // are not saved; one warning pair is written for each of them.
        if (holder->ownersPrimaryKey.empty()) {
            for (std::size_t i = 0; i < children.size(); ++i) {
                Trace::write("sqlite", "WARNING! ParentKey null not found for column:" + holder->name +
                                           " in table " + table->tableName());
                Trace::write("sqlite",
                             "Check if the model extends SQLiteModel or if metadata is right spelled.");
            }
            continue;
        }
        const SQLiteFieldDescription* ownerKey = xmlDefinition_->field(holder->ownersPrimaryKey);
        const Value keyValue = ownerKey && ownerKey->readable() ? ownerKey->get(*this) : Value();
        // The foreign key goes in before the child is saved, so that the written row already
        // points to its owner.
        for (const auto& child : children) {
            if (!child)
                continue;
            if (const SQLiteFieldDescription* fk = child->typeDescription().field(holder->relatedTableFK);
                fk && fk->writable())
                fk->set(*child, keyValue);
            if (auto model = std::dynamic_pointer_cast<SQLiteModel>(child)) {
                model->setSQLite(sqlite_);
                model->save();
            } else {
                // Plain records cannot save themselves and go straight to the layer. The empty
                // result handler replaces the previous one, so their completion does not reach
                // another record's callback.
                sqlite_->sqliteModel = owner();
                sqlite_->resultHandler = [](SQLiteStatement&, const SQLiteResult&) {};
                sqlite_->save(child);
            }
        }
    }
}

void SQLiteModel::saveBulk(const std::vector<std::shared_ptr<SQLiteModel>>& models, SuccessHandler onSuccess,
                           ErrorHandler onError) {
    SQLite* layer = nullptr;
    // Runs to the end of the list, so the last model with a layer decides. Models without one
    // receive it below.
    for (const auto& model : models)
        if (model && model->getSQLite())
            layer = model->getSQLite();
    if (!layer)
        layer = SQLite::getUniqueSQLite();
    if (!layer)
        throw SQLiteError(kBulkWithoutLayer);
    if (models.empty()) {
        if (onSuccess)
            onSuccess(Result{});
        return;
    }
    // Begun here so that the single saves can join one transaction for the whole list.
    const bool began = !layer->inTransaction();
    if (began)
        layer->begin();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& model = models[i];
        if (!model->getSQLite())
            model->setSQLite(layer);
        // Only the last model gets the handlers, at i = 2 of three, so success is reported once.
        // Earlier models use whatever handlers they already hold.
        if (i + 1 == models.size())
            model->save(onSuccess, onError);
        else
            model->save();
    }
    if (began)
        layer->commit();
}

void SQLiteModel::storeCustomInsertProcedure(const std::string& sql) {
    // The name is built from the table, not the record, so the procedure concerns the other
    // records of this table on the same layer too.
    requireSQLite(kSaveWithoutLayer).storeProcedure(SQLProcedure::SAVE_PREFIX + tableName_, sql);
}

} // namespace trelix
