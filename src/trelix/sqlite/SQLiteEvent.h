#pragma once

#include "trelix/events/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trelix {

// Notification of the database layer; it neither bubbles nor can be cancelled.
class SQLiteEvent : public Event {
public:
    static constexpr const char* ERROR = "SQLITE_ERROR";
    static constexpr const char* RESULT = "SQLITE_RESULT";
    static constexpr const char* ON_LOADED_PROCEDURES = "SQLITE_ON_LOADED_PROCEDURES";

    // statementId is the queue id of the statement that finished, or -1.
    explicit SQLiteEvent(std::string type, std::int32_t statementId = -1)
        : Event(std::move(type), false, false), statementId_(statementId) {}

    std::int32_t statementId() const { return statementId_; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<SQLiteEvent>(*this); }

private:
    std::int32_t statementId_;
};

} // namespace trelix
