#pragma once
// Drives a grid as the planner would: typing into a cell, clicking a column header.
#include "gui/GridView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Opens a cell's editor and types into it; the entry is committed by whatever commits
// the grid's pending edit next.
inline void typeIntoCell(GridView* grid, int row, int column, const QString& text)
{
    const QModelIndex at = grid->gridModel().index(row, column);
    grid->setCurrentIndex(at);
    grid->edit(at);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
}

inline void clickGridHeader(GridView* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}
