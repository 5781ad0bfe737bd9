/*
 * Holds the current shell in one function-local static pointer, which the destructor clears so
 * that a deleted shell doesn't stay registered.
 */
#include "pelmora/views/Shell.h"

namespace pelmora {

namespace {
Shell*& registered() {
    static Shell* shell = nullptr;
    return shell;
}
} // namespace

Shell::~Shell() {
    release(this);
}

Shell* Shell::current() {
    return registered();
}

void Shell::setCurrent(Shell* shell) {
    registered() = shell;
}

void Shell::release(Shell* shell) {
    if (registered() == shell)
        registered() = nullptr;
}

} // namespace pelmora
