// The formatters in real line edits: what a user typing or pasting ends with,
// and the entry formatter that the program's subsystem factory hands the
// main window.
#include "Saisie/Fenetres/KLSaisieSubsystemFactory.h"
#include "Saisie/KLLimitTextFormatter.h"
#include "Saisie/KLSaisieFormatter.h"
#include "Saisie/KLSaisieGenerationFormatter.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLPrenom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace
{

TEST(KLSaisieSubsystemFactory, TheMainWindowGetsTheEntryFormatter)
{
    KLSaisieSubsystemFactory factory;
    // The previous factory is put back before the first assertion, since a fatal failure returns
    // at once and would leave the program pointing at a destroyed local.
    KLDocumentSubsystemFactory *previous = KLDocumentSubsystemFactory::setCurrent(&factory);
    std::unique_ptr<KLSaisieFormatterInterface> made
        = KLDocumentSubsystemFactory::current().createSaisieFormatter();
    KLDocumentSubsystemFactory::setCurrent(previous);
    auto *formatter = dynamic_cast<KLSaisieFormatter *>(made.get());
    ASSERT_NE(formatter, nullptr);
    formatter->setTypeSaisie(KLSaisieFormatterInterface::typeSexe);
    EXPECT_EQ(formatter->typeSaisie(), KLSaisieFormatterInterface::typeSexe);
}

// A validator judges the text after every key. "-" and "0." must therefore pass as unfinished, or
// "-5" and "0.5" could never be typed.
TEST(KLSaisieFormattersInFields, NumbersAreTypedThroughTheirUnfinishedForms)
{
    KLSaisieFormatter formatter;
    formatter.setTypeSaisie(KLSaisieFormatter::typeNombre);
    QLineEdit field;
    // The field does not own its validator, so the formatter is declared first and outlives it.
    field.setValidator(&formatter);
    for (const char *typed : { "0.5", "-5" }) {
        field.clear();
        formatter.beginEditing(QString());
        QTest::keyClicks(&field, QString::fromLatin1(typed));
        EXPECT_EQ(field.text(), QString::fromLatin1(typed));
        EXPECT_TRUE(field.hasAcceptableInput()) << typed;
    }
    field.clear();
    QTest::keyClicks(&field, QStringLiteral("0."));
    EXPECT_EQ(field.text(), QStringLiteral("0."));
    EXPECT_FALSE(field.hasAcceptableInput()) << "checked when editing ends";
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("0.")) << "a letter is refused";
}

TEST(KLSaisieFormattersInFields, APasteKeepsTheFirstCharactersAndOneSexLetter)
{
    KLLimitTextFormatter limit;
    limit.setMaxNombreCaracteres(25);
    QLineEdit label;
    label.setValidator(&limit);
    // One character in four UTF-8 bytes, but two QChars in a QString. After 24 letters the limit
    // of 25 leaves room for only half of the pair, so the whole character is dropped and the text
    // ends at 24.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3");
    QApplication::clipboard()->setText(QString(24, QLatin1Char('a')) + emoji + QStringLiteral("tail"));
    label.paste();
    EXPECT_EQ(label.text(), QString(24, QLatin1Char('a')));
    EXPECT_EQ(label.cursorPosition(), 24);

    KLSaisieFormatter sexe;
    sexe.setTypeSaisie(KLSaisieFormatter::typeSexe);
    QLineEdit field;
    field.setValidator(&sexe);
    const QString male = KLIndividu::stringBySexe(KLPrenom::kSexeMasculin);
    const QString female = KLIndividu::stringBySexe(KLPrenom::kSexeFeminin);
    QApplication::clipboard()->setText(male + female);
    field.paste();
    // Of two pasted letters the last one stays.
    EXPECT_EQ(field.text(), female);
    // Typed in lower case, the letter ends in the form that stringBySexe gives.
    QTest::keyClicks(&field, male.toLower());
    EXPECT_EQ(field.text(), male) << "the letter typed replaces the one there";
}

TEST(KLSaisieFormattersInFields, AGenerationCountCanBeRetyped)
{
    KLSaisieGenerationFormatter generations;
    generations.setNombreMaxi(99);
    QLineEdit field;
    field.setValidator(&generations);
    QTest::keyClicks(&field, QStringLiteral("120"));
    // "1" and "12" are within the maximum of 99; the "0" would make 120, so that key is refused.
    EXPECT_EQ(field.text(), QStringLiteral("12"));
    // The empty text has to pass as unfinished, or the last digit could not be erased to type
    // another count. It is still not acceptable as a final entry.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.hasAcceptableInput());
    QTest::keyClicks(&field, QStringLiteral("7"));
    EXPECT_TRUE(field.hasAcceptableInput());
}

} // namespace
