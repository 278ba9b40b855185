/*
 * Checks how KLFormLocalizer tells a key from ordinary text, and how one localizeForm call
 * replaces the keys a form holds. The first test works on strings alone; the second builds a form,
 * localizes it in French and reads each text back.
 */
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// The whole text has to qualify: one trailing space or lower-case letters after the prefix make it
// ordinary text, and so does an empty string.
TEST(FormLocalizer, KeysAreTextsOfCapitalsAfterKL)
{
    struct Case {
        const char *text;
        bool key;
    };
    const Case cases[] = {
        { "KLLOC_BOUTON_OK", true },
        { "KL_LOC_DEV_EN_COURS", true },
        { "KLLOC_bouton", false },
        { "OK", false },
        { "KLLOC_BOUTON_OK ", false },
        { "Kinloom", false },
        { "", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLFormLocalizer::isKey(QString::fromUtf8(c.text)), c.key) << c.text;
}

TEST(FormLocalizer, EveryKeyOfTheFormTakesItsTextAndOtherTextsStay)
{
    // Set before the form is localized, because the texts expected below, such as "Ouvrir", are
    // the French ones.
    KLScopedLanguage french(QStringLiteral("fr"));
    QWidget form;
    form.setWindowTitle(QStringLiteral("KLLOC_BOUTON_OK"));
    auto *layout = new QVBoxLayout(&form);
    auto *label = new QLabel(QStringLiteral("KLLOC_BOUTON_OK"));
    auto *plain = new QLabel(QStringLiteral("Famille Martin"));
    auto *group = new QGroupBox(QStringLiteral("KLLOC_BOUTON_OK"));
    auto *button = new QPushButton(QStringLiteral("KLLOC_HOMEPAGE_OUVRIR"));
    button->setToolTip(QStringLiteral("KLLOC_HOMEPAGE_OUVRIR"));
    auto *popUp = new QComboBox;
    // One item is a key and the other is not, so the items have to be judged one by one.
    popUp->addItems({ QStringLiteral("KLLOC_HOMEPAGE_OUVRIR"), QStringLiteral("1900") });
    popUp->setPlaceholderText(QStringLiteral("KLLOC_HOMEPAGE_OUVRIR"));
    auto *table = new QTableWidget(0, 1);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("KLLOC_HOMEPAGE_OUVRIR")));
    // The action is added to no menu or widget; being a child of the form is its only link to it.
    auto *action = new QAction(QStringLiteral("KLLOC_HOMEPAGE_OUVRIR"), &form);
    // addWidget makes each widget a child of the form, so this has to come before localizeForm.
    for (QWidget *widget :
        { static_cast<QWidget *>(label), static_cast<QWidget *>(plain), static_cast<QWidget *>(group),
            static_cast<QWidget *>(button), static_cast<QWidget *>(popUp), static_cast<QWidget *>(table) })
        layout->addWidget(widget);

    KLFormLocalizer::localizeForm(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("OK"));
    EXPECT_EQ(label->text(), QStringLiteral("OK"));
    EXPECT_EQ(plain->text(), QStringLiteral("Famille Martin"));
    EXPECT_EQ(group->title(), QStringLiteral("OK"));
    EXPECT_EQ(button->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(popUp->itemText(0), QStringLiteral("Ouvrir"));
    EXPECT_EQ(popUp->itemText(1), QStringLiteral("1900"));
    EXPECT_EQ(popUp->placeholderText(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(action->text(), QStringLiteral("Ouvrir"));
}

} // namespace
