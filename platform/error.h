#pragma once

#include <stdexcept>

namespace kesmo {

/// The one way in which an operation of the platform fails. Its text is fit to show to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A trap: the first failure abandons the rest of `steps` silently, and what was done stays done.
template <class Steps>
void ignoringFailure(Steps steps) {
    try {
        steps();
    } catch (const Error&) {
    }
}

} // namespace kesmo
