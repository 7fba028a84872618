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
/// Opens the cell's pop-up or date editor, picks the entry shown as `text`
/// (a date as "dd/MM/yyyy") and leaves it with Enter.
void pick_in_cell(User& user, const std::string& path, int row, int column, const std::string& text);
/// Ticks or unticks a check-box cell with the space bar, as a person would.
void toggle_cell_check(User& user, const std::string& path, int row, int column);
/// Presses the button a cell shows.
void press_cell_button(User& user, const std::string& path, int row, int column);
/// Clicks the title of a column.
void click_title(User& user, const std::string& path, int column);

} // namespace vktest
