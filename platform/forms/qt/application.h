#pragma once

#include <QApplication>

#include <memory>
#include <string_view>

namespace kesmo::forms {

/// Connects to the display and sets up the classic look. If that fails, it ends the process.
std::unique_ptr<QApplication> startApplication(std::string_view title);

} // namespace kesmo::forms
