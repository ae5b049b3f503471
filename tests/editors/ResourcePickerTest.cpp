// The resource picker the editors call: one ID taken by a double click or "&OK",
// nothing by "Cancel".
#include "editors/resources/ResourcePicker.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ResourcePicker, HandsBackTheOneIdTaken)
{
    // Index 2 is M1 and index 1 is G-M2; each block below builds its own dialog from this list.
    const QStringList ids{"G-M1", "G-M2", "M1", "M2"};
    {
        ResourcePickerDialog picker(ids);
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Resource selection"));
        EXPECT_EQ(picker.cmdClose->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
                  QStringLiteral("Double click on the list for selection"));
        ASSERT_EQ(picker.lstResources->count(), 4);
        // The dialog is shown and events are processed so the list has laid out its items and
        // visualItemRect gives a real place to click.
        picker.show();
        QCoreApplication::processEvents();
        QListWidgetItem* m1 = picker.lstResources->item(2);
        const QRect at = picker.lstResources->visualItemRect(m1);
        // The single click makes M1 current, then the double click on the same spot accepts the
        // dialog with that item.
        QTest::mouseClick(picker.lstResources->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(picker.lstResources->viewport(), Qt::LeftButton, {}, at.center());
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(picker.chosen(), QStringLiteral("M1"));
    }
    {
        ResourcePickerDialog picker(ids);
        // The dialog is never shown here; clicking OK takes whatever row is current, row 1.
        picker.lstResources->setCurrentRow(1);
        picker.cmdOK->click();
        EXPECT_EQ(picker.chosen(), QStringLiteral("G-M2"));
    }
    {
        ResourcePickerDialog picker(ids);
        picker.lstResources->setCurrentRow(1);
        // Cancel rejects the dialog and gives no ID, even though a row is current.
        picker.cmdClose->click();
        EXPECT_EQ(picker.result(), QDialog::Rejected);
        EXPECT_EQ(picker.chosen(), std::nullopt);
        // "&OK" with nothing current takes nothing.
        ResourcePickerDialog empty(QStringList{});
        // With an empty list no row is current, so OK still gives nothing.
        empty.cmdOK->click();
        EXPECT_EQ(empty.chosen(), std::nullopt);
    }
}
