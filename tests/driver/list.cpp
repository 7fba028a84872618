/*
 * Plays a person working in a table by turning a path, a row and a column into mouse and key
 * events for the table view. The view is looked up first and the cell scrolled into sight, then
 * the events are sent and the event loop is run once so that their effects are in place on return.
 * These functions do not go through User::after_action, so a queued script whose dialog stays
 * closed is noticed by a later User action or by check_no_pending_dialogs.
 */
#include "tests/driver/list.h"

#include "host/toolkit/lista_qt.h"

#include <QComboBox>
#include <QDateTimeEdit>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace vktest {

namespace {

// The failure is not fatal and null is still returned, so callers must test the result.
QTableView* view(User& user, const std::string& path)
{
    auto* v = qobject_cast<QTableView*>(user.widget(path));
    EXPECT_NE(v, nullptr) << path << " is not a list";
    return v;
}

QPoint centre(QTableView* v, int row, int column)
{
    // Scrolling comes first because visualRect depends on the current scroll position; a cell out
    // of sight would give a point outside the viewport.
    const QModelIndex i = v->model()->index(row, column);
    v->scrollTo(i);
    return v->visualRect(i).center();
}

} // namespace

std::string cell_text(User& user, const std::string& path, int row, int column)
{
    QTableView* v = view(user, path);
    // The text comes from the model's display role, not from painted pixels, so the cell need not
    // be scrolled into view.
    return v != nullptr ? v->model()->index(row, column).data(Qt::DisplayRole).toString().toStdString() : std::string();
}

void click_cell(User& user, const std::string& path, int row, int column, bool add)
{
    if (QTableView* v = view(user, path)) {
        // Item views take their mouse input on the viewport, and centre() gives its point in that
        // widget's coordinates.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                          centre(v, row, column));
        QApplication::processEvents();
    }
}

void double_click_cell(User& user, const std::string& path, int row, int column)
{
    if (QTableView* v = view(user, path)) {
        const QPoint p = centre(v, row, column);
        // A plain click goes before the double click at the same point, so the view has already
        // handled a press and release there.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
}

void edit_cell(User& user, const std::string& path, int row, int column, const std::string& text)
{
    QTableView* v = view(user, path);
    if (v == nullptr)
        return;
    // The click makes this the current cell, which is the one F2 opens for editing.
    click_cell(user, path, row, column);
    QTest::keyClick(v, Qt::Key_F2);
    // The open editor is a child of the viewport, and the keys must go to it and not to the view.
    auto* editor = v->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "the cell opened no editor";
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void pick_in_cell(User& user, const std::string& path, int row, int column, const std::string& text)
{
    QTableView* v = view(user, path);
    if (v == nullptr)
        return;
    click_cell(user, path, row, column);
    QTest::keyClick(v, Qt::Key_F2);
    QWidget* editor = nullptr;
    if (auto* combo = v->viewport()->findChild<QComboBox*>()) {
        const int i = combo->findText(QString::fromStdString(text));
        // findText gives -1 for an absent entry; stopping here keeps -1 from clearing the
        // selection.
        ASSERT_GE(i, 0) << "the pop-up offers no " << text;
        combo->setCurrentIndex(i);
        editor = combo;
    } else if (auto* fecha = v->viewport()->findChild<QDateTimeEdit*>()) {
        // The day comes first: "05/03/2024" is 5 March, while "2024-03-05" does not parse and
        // stops the test before the editor is touched.
        const QDate d = QDate::fromString(QString::fromStdString(text), QStringLiteral("dd/MM/yyyy"));
        ASSERT_TRUE(d.isValid()) << text << " is no date";
        fecha->setDate(d);
        editor = fecha;
    }
    ASSERT_NE(editor, nullptr) << "the cell opened no pop-up or date editor";
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void toggle_cell_check(User& user, const std::string& path, int row, int column)
{
    if (QTableView* v = view(user, path)) {
        click_cell(user, path, row, column);
        // The space bar acts on the current index, so it is set outright instead of relying on the
        // click.
        v->setCurrentIndex(v->model()->index(row, column));
        QTest::keyClick(v, Qt::Key_Space);
        QApplication::processEvents();
    }
}

void press_cell_button(User& user, const std::string& path, int row, int column)
{
    if (QTableView* v = view(user, path)) {
        const QModelIndex i = v->model()->index(row, column);
        v->scrollTo(i);
        // The button may fill only part of the cell, so the point is the centre of the rectangle
        // the host computes for it, not of the cell.
        const QPoint p = vk_lista_rect_boton(v->visualRect(i)).center();
        QTest::mousePress(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
}

void click_title(User& user, const std::string& path, int column)
{
    if (QTableView* v = view(user, path)) {
        QHeaderView* h = v->horizontalHeader();
        // The section position already allows for horizontal scrolling: a column starting at 120
        // and 80 wide is clicked at x = 160.
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, h->height() / 2));
        QApplication::processEvents();
    }
}

} // namespace vktest
