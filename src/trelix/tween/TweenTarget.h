#pragma once

#include "trelix/util/StageUtil.h"

#include <memory>
#include <string>

namespace trelix {

// Anything whose named numeric properties a tween can move.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;

    virtual bool has(const std::string& property) const = 0;
    virtual double get(const std::string& property) const = 0;
    virtual void set(const std::string& property, double value) = 0;

    // Display elements are driven through their own display root; other targets need the root
    // registered with StageUtil::init.
    virtual bool isDisplayElement() const { return false; }
    // The display root of a display element, or null while it is not shown.
    virtual std::shared_ptr<const StageUtil::Container> displayRoot() const { return nullptr; }
};

} // namespace trelix
