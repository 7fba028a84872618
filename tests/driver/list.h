// Driving lists: read what a cell shows, click and edit cells as a person
// would.
#pragma once

#include "tests/driver/user.h"

#include <string>

namespace vktest {

/// The text cell (row, column) of the list at `path` shows.
std::string cell_text(User& user, const std::string& path, int row, int column);
/// Clicks the cell (with Control held when `add` is true).
void click_cell(User& user, const std::string& path, int row, int column, bool add = false);
void double_click_cell(User& user, const std::string& path, int row, int column);
/// Opens the cell's editor, types `text` and leaves it with Enter.
void edit_cell(User& user, const std::string& path, int row, int column, const std::string& text);
/// Clicks the title of a column.
void click_title(User& user, const std::string& path, int column);

} // namespace vktest
