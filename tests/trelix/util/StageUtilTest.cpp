/*
 * Checks the one-time registration of a root container and the reading of its launch parameters.
 * The registration is static and outlives a single test, so the fixture clears it on both sides. A
 * fake container stands in for the display and decides whether a root can be reached.
 */
#include "trelix/util/StageUtil.h"

#include <gtest/gtest.h>
#include <stdexcept>

using trelix::StageUtil;
using trelix::Value;

namespace {

// With shown set to false, displayRoot() returns null, which is how a container that is not on
// display looks to init().
class FakeContainer : public StageUtil::Container {
public:
    FakeContainer(std::string address, std::map<std::string, std::string> params, bool shown)
        : address_(std::move(address)), params_(std::move(params)), shown_(shown) {}
    // Makes a new object on each call. The pointer comparison after the second init() therefore
    // proves that the first root was kept and not fetched again.
    std::shared_ptr<const Container> displayRoot() const override {
        if (!shown_)
            return nullptr;
        // The root reports the same launch parameters as the container it was reached from.
        return std::make_shared<FakeContainer>(address_, params_, false);
    }
    std::string loadAddress() const override { return address_; }
    std::map<std::string, std::string> parameters() const override { return params_; }

private:
    std::string address_;
    std::map<std::string, std::string> params_;
    bool shown_;
};

class StageUtilTest : public ::testing::Test {
protected:
    void SetUp() override { StageUtil::resetForTests(); }
    void TearDown() override { StageUtil::resetForTests(); }
};

TEST_F(StageUtilTest, RefusesDirectConstructionAndUseBeforeInit) {
    // Written as try and catch, not EXPECT_THROW, because the message is checked as well: it has
    // to mention "init".
    try {
        StageUtil direct;
        FAIL() << "direct construction must fail";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("init"), std::string::npos);
    }
    EXPECT_FALSE(StageUtil::isInitialized());
    EXPECT_THROW(StageUtil::getRootContainer(), std::logic_error);
    EXPECT_THROW(StageUtil::getStageParam("modo"), std::logic_error);
    const FakeContainer hidden("file:///app", {}, false);
    // A refused init() must leave nothing registered, which the next check confirms.
    EXPECT_THROW(StageUtil::init(hidden), std::invalid_argument);
    EXPECT_FALSE(StageUtil::isInitialized());
}

TEST_F(StageUtilTest, FirstInitRegistersAndLaterOnesChangeNothing) {
    const FakeContainer first("file:///app/pelmora",
                              {{"debug", "true"}, {"demo", "false"}, {"modo", "tablet"}}, true);
    // Differs from the first container in both address and "modo", so a later init() that
    // overwrote either would be noticed.
    const FakeContainer second("file:///other", {{"modo", "phone"}}, true);
    StageUtil& one = StageUtil::init(first);
    const auto root = StageUtil::getRootContainer();
    EXPECT_EQ(&StageUtil::init(second), &one);
    EXPECT_EQ(StageUtil::getRootContainer(), root);
    EXPECT_EQ(StageUtil::getLoadAddress(), "file:///app/pelmora");

    EXPECT_EQ(StageUtil::getStageParam("debug"), Value(true));
    // The default is used only when the name is missing: "demo" is present, so its text "false"
    // wins over the default true.
    EXPECT_EQ(StageUtil::getStageParam("demo", Value(true)), Value(false));
    EXPECT_EQ(StageUtil::getStageParam("modo"), Value("tablet"));
    EXPECT_EQ(StageUtil::getStageParam("ausente", Value(5)), Value(5));
    EXPECT_TRUE(StageUtil::getStageParam("ausente").isNull());
}

} // namespace
