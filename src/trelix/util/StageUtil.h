#pragma once

#include "trelix/util/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace trelix {

// Registry of the display root, for library code (such as tweens) that drives objects that are
// not display elements themselves. Registered once through init; the one instance lives for the
// rest of the process.
class StageUtil {
public:
    // A display container as the library sees it.
    class Container {
    public:
        virtual ~Container() = default;
        // The root of the display tree that holds this container, or null while it is not shown.
        virtual std::shared_ptr<const Container> displayRoot() const = 0;
        // Where the program was loaded from.
        virtual std::string loadAddress() const = 0;
        // The launch parameters of the program, by name.
        virtual std::map<std::string, std::string> parameters() const = 0;
    };

    // Only init may make the instance: any other construction throws std::logic_error.
    StageUtil();
    StageUtil(const StageUtil&) = delete;
    StageUtil& operator=(const StageUtil&) = delete;

    // On the first call, registers the container's display root and load address; later calls
    // change nothing. Throws std::invalid_argument for a first container that is not shown.
    static StageUtil& init(const Container& container);
    static bool isInitialized();
    // The registered root. Throws std::logic_error before init.
    static std::shared_ptr<const Container> getRootContainer();
    // The registered load address. Throws std::logic_error before init.
    static std::string getLoadAddress();
    // A launch parameter of the root: "true"/"false" become truth values, other texts stay texts;
    // an absent parameter gives the fallback, or null without one. Throws std::logic_error before init.
    static Value getStageParam(const std::string& name, std::optional<Value> fallback = std::nullopt);

    // For tests only: forgets the registration so that a test can register its own root.
    static void resetForTests();

private:
    static StageUtil& registered();

    std::shared_ptr<const Container> root_;
    std::string loadAddress_;
};

} // namespace trelix
