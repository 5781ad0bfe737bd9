#pragma once

#include "pelmora/control/QueryRunner.h"

#include <string>
#include <utility>
#include <vector>

namespace pelmora::test {

// Records the queries it is given with the handler each took, like the layer's one-shot slot.
class FakeQueryRunner : public QueryRunner {
public:
    void setSuccessHandler(Handler handler) override { pending_ = std::move(handler); }
    void runQuery(const std::string& sql) override {
        queries.emplace_back(sql, std::move(pending_));
        pending_ = nullptr;
    }
    // Answers every recorded query, in order, with its own text as the only row.
    void answerAll() {
        for (auto& [sql, handler] : queries) {
            if (handler)
                handler(trelix::Value(sql));
        }
    }

    std::vector<std::pair<std::string, Handler>> queries;

private:
    Handler pending_;
};

} // namespace pelmora::test
