/*
 * Holds one process-wide instance with the display root and load address, filled by the first
 * successful init. The static getters reach it through registered, which throws while there is
 * none.
 */
#include "trelix/util/StageUtil.h"

#include <stdexcept>

namespace trelix {

namespace {

std::unique_ptr<StageUtil>& instance() {
    static std::unique_ptr<StageUtil> one;
    return one;
}

// Tells the public constructor that init is the caller; it is true only around the construction
// there.
bool& initRunning() {
    static bool running = false;
    return running;
}

} // namespace

StageUtil::StageUtil() {
    if (!initRunning())
        throw std::logic_error("StageUtil can't be instantiated directly: use StageUtil::init(container)");
}

StageUtil& StageUtil::init(const Container& container) {
    if (instance())
        return *instance();
    std::shared_ptr<const Container> root = container.displayRoot();
    if (!root)
        throw std::invalid_argument("StageUtil::init needs a container that is on the display");
    initRunning() = true;
    std::unique_ptr<StageUtil> made(new StageUtil());
    initRunning() = false;
    // The instance is stored last, after its fields are filled. If loadAddress() throws, nothing
    // is registered and init can be called again.
    made->root_ = std::move(root);
    made->loadAddress_ = container.loadAddress();
    instance() = std::move(made);
    return *instance();
}

bool StageUtil::isInitialized() {
    return instance() != nullptr;
}

StageUtil& StageUtil::registered() {
    if (!instance())
        throw std::logic_error("StageUtil is not initialised: call StageUtil::init(container) first");
    return *instance();
}

std::shared_ptr<const StageUtil::Container> StageUtil::getRootContainer() {
    return registered().root_;
}

std::string StageUtil::getLoadAddress() {
    return registered().loadAddress_;
}

Value StageUtil::getStageParam(const std::string& name, std::optional<Value> fallback) {
    // The parameters are fetched from the root on each call, not cached.
    const std::map<std::string, std::string> params = registered().root_->parameters();
    const auto it = params.find(name);
    if (it == params.end())
        return fallback ? *fallback : Value();
    // The match is exact, so "True" stays a text. A parameter that is present but empty gives an
    // empty text, not the fallback.
    if (it->second == "true")
        return Value(true);
    if (it->second == "false")
        return Value(false);
    return Value(it->second);
}

void StageUtil::resetForTests() {
    instance().reset();
}

} // namespace trelix
