#pragma once

// The fixture of the card tests: a small family file with helpers that add
// persons, events and unions, a card of a person over a test model written
// to the recording back end, and readers of what it recorded.

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocxReadBack.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Dates/CV5Date.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLDocRecorder.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLNameDictionaries.h"
#include "support/KLScriptedWarningPresenter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

inline std::string str(const QString &text)
{
    return text.toStdString();
}
#define EXPECT_TEXT(actual, expected) EXPECT_EQ(str(actual), str(expected))
// Lists of lines compared as one text, so that failures print them.
#define EXPECT_LINES(actual, expected)                                                                       \
    EXPECT_TEXT(QStringList(actual).join(u'\n'), QStringList(expected).join(u'\n'))

inline QString ui(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}
inline QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The calls with their target numbers left out ("#"), for comparisons that
// do not depend on how many targets came before.
inline QStringList shapes(const QStringList &calls)
{
    static const QRegularExpression target(QStringLiteral("#\\d{1,5}(?![0-9a-fA-F])"));
    QStringList out;
    for (QString line : calls)
        out << line.replace(target, QStringLiteral("#"));
    return out;
}

// The texts of the runs, in order.
inline QStringList runTexts(const KLDocRecorder &recorder)
{
    static const QRegularExpression run(QStringLiteral("^addText\\(\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList out;
    for (const QString &line : recorder.callsOf(QStringLiteral("addText"))) {
        QString text = run.match(line).captured(1);
        text.replace(QStringLiteral("\\t"), QStringLiteral("\t"))
            .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        out << text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
                   .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return out;
}

// The visible text of an XML part: its character data, paragraphs ending
// with a line end.
inline QString visibleText(const QByteArray &xml)
{
    QString text = QString::fromUtf8(xml);
    text.replace(QRegularExpression(QStringLiteral("</w:p>")), QStringLiteral("\n"));
    text.replace(QRegularExpression(QStringLiteral("<w:tab/>")), QStringLiteral("\t"));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

inline QString unquoted(QString text)
{
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"))
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
        .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

// The rows of the recorded tables, each its cells, each its
// paragraphs joined by " | ": a bulleted paragraph begins with "• ",
// bold runs are written *so*, italic runs _so_, runs at the small size
// follow a "~" (so "~_Source: _~Register").
inline QList<QStringList> markedRows(const KLDocRecorder &recorder)
{
    static const QRegularExpression lineRe(
        QStringLiteral("^addTblLineTo\\((#\\d+), (true|false)\\) -> (#\\d+)$"));
    static const QRegularExpression cellRe(QStringLiteral("^addTblCellTo\\((#\\d+), .* -> (#\\d+)$"));
    static const QRegularExpression paraRe(
        QStringLiteral("^addParagrapheTo\\((#\\d+), \"\\w+\", (?:true|false), (\\d+), .* -> (#\\d+)$"));
    static const QRegularExpression textRe(
        QStringLiteral("^addText\\(\"((?:[^\"\\\\]|\\\\.)*)\", (#\\d+), \\d+, \"[^\"]*\", (\\d+), "
                       "(true|false), (true|false), (true|false)\\)"));
    QList<QStringList> rows;
    QHash<QString, QPair<qsizetype, qsizetype>> cells; // cell -> row, index
    QHash<QString, QPair<QString, qsizetype>> paragraphs; // paragraph -> cell, index in the cell
    QHash<QString, QStringList> cellParagraphs;
    QHash<QString, QString> rowOf;
    for (const QString &call : recorder.calls) {
        if (const auto m = lineRe.match(call); m.hasMatch()) {
            rowOf[m.captured(3)] = QString::number(rows.size());
            rows.append(QStringList());
        } else if (const auto m = cellRe.match(call); m.hasMatch() && rowOf.contains(m.captured(1))) {
            const qsizetype row = rowOf.value(m.captured(1)).toLongLong();
            cells[m.captured(2)] = { row, rows[row].size() };
            rows[row].append(QString());
        } else if (const auto m = paraRe.match(call); m.hasMatch() && cells.contains(m.captured(1))) {
            QStringList &list = cellParagraphs[m.captured(1)];
            paragraphs[m.captured(3)] = { m.captured(1), list.size() };
            list.append(m.captured(2) == QStringLiteral("1") ? QStringLiteral("• ") : QString());
        } else if (const auto m = textRe.match(call); m.hasMatch() && paragraphs.contains(m.captured(2))) {
            QString run = unquoted(m.captured(1));
            if (m.captured(5) == QStringLiteral("true"))
                run = u'*' + run + u'*';
            if (m.captured(4) == QStringLiteral("true"))
                run = u'_' + run + u'_';
            if (m.captured(3) == QStringLiteral("90"))
                run = u'~' + run;
            const auto [cell, index] = paragraphs.value(m.captured(2));
            cellParagraphs[cell][index] += run;
        }
    }
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        rows[it.value().first][it.value().second]
            = cellParagraphs.value(it.key()).join(QStringLiteral(" | "));
    return rows;
}

inline KLModeleFicheBloc bloc(const char *code, bool actif = true)
{
    return { QString::fromLatin1(code), actif, QStringLiteral("KLLOC_DOC_BLOC_X") };
}

// A family file, a model on A4 paper with 1.5 margins and dates in format 6,
// and cards of its persons written to the recording back end.
class KLDocFicheTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The date words of the language of the test.
        CV5Date::ChargeTextesLocalises();
        KLNom nom(&doc());
        nom.setNom(QStringLiteral("Moreau"));
        ASSERT_TRUE(nom.saveNom().ok());
        m_nom = nom.codeID();
        modele = std::make_shared<KLModeleFiche>();
        modele->setTaillePapier(QSizeF(595, 842));
        modele->setMargeLeft(1.5);
        modele->setMargeRight(1.5);
        modele->setFormatDates(6);
    }
    void TearDown() override
    {
        for (const char *key :
            { "KLPrefsNumeroUtilisateur", "KLPrefsNumeroSosa", "KLPrefsNumeroSosaEtUtilisateur" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(key));
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }

    qint64 newPerson(const QString &prenoms, qint64 sexe, qint64 pere = 0,
        const std::function<void(KLIndividu &)> &edit = {})
    {
        KLIndividu p(&doc());
        p.setCodeNom(m_nom);
        p.setPrenoms(prenoms);
        p.setSexe(sexe);
        p.setCodePere(pere);
        if (edit)
            edit(p);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    qint64 newEvent(qint64 owner, qint64 type, const QString &date, bool prive = false)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setPrive(prive);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    qint64 newUnion(qint64 mari, qint64 femme)
    {
        KLUnion u(&doc());
        u.setEpouxID(mari);
        u.setEpouseID(femme);
        EXPECT_TRUE(u.saveUnionWithoutUndo().ok());
        return u.codeID();
    }

    // Four men: one without a picture, one with a picture, one with a private
    // picture and one whose only medium is a text file.
    struct Pictured {
        qint64 sans = 0, avec = 0, prive = 0, texte = 0;
    };
    Pictured picturedPersons()
    {
        const QString pictures = root.filePath(QStringLiteral("pictures"));
        EXPECT_TRUE(QDir().mkpath(pictures));
        Pictured p;
        p.sans = newPerson(QStringLiteral("Jean"), 'm');
        p.avec = newPerson(QStringLiteral("Paul"), 'm');
        klAttachMedia(doc(), p.avec, klPicture(pictures + QStringLiteral("/paul.png")));
        p.prive = newPerson(QStringLiteral("Marc"), 'm');
        KLMedia prive(
            klAttachMedia(doc(), p.prive, klPicture(pictures + QStringLiteral("/marc.png"))), &doc());
        prive.setPrive(true);
        EXPECT_TRUE(klShown(prive.saveMedia()));
        p.texte = newPerson(QStringLiteral("Luc"), 'm');
        writeFile(pictures + QStringLiteral("/luc.txt"), "not a picture");
        klAttachMedia(doc(), p.texte, pictures + QStringLiteral("/luc.txt"));
        return p;
    }
    // A card of the person over the model, recorded.
    template <typename Card = KLDocFicheIndiCouple> std::unique_ptr<Card> card(qint64 person, int format = 0)
    {
        auto c = std::make_unique<Card>(format);
        auto out = std::make_unique<KLDocRecorder>();
        recorder = out.get();
        c->setPrintDoc(std::move(out));
        c->setModelProperties(modele);
        c->setMMainDocument(&doc());
        c->setIdIndi(person);
        c->setClock([] { return QDate(2027, 1, 2); });
        return c;
    }
    // The identity block of the person alone, as the card writes it.
    KLDocFicheIndiCouple &identite(qint64 person)
    {
        modele->setArrayListeBlocs({ bloc("individu") });
        current = card(person);
        current->contentDoc();
        return *current;
    }
    // The calls whose line begins with the text.
    QStringList starting(const QString &prefix) const
    {
        QStringList out;
        for (const QString &line : recorder->calls)
            if (line.startsWith(prefix))
                out << line;
        return out;
    }
    // The number ("#n") of the target that the call of that index answered.
    QString answered(const QString &line) const { return line.section(QStringLiteral("-> "), -1); }
    // The body, and the cell of that index.
    QString body() const { return answered(recorder->callsOf(QStringLiteral("getDocPart")).value(0)); }
    QString cell(qsizetype index) const
    {
        return answered(recorder->callsOf(QStringLiteral("addTblCellTo")).value(index));
    }
    // Numbers by the user number alone.
    static void userNumbers()
    {
        KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
        d.setBool(false, QStringLiteral("KLPrefsNumeroSosa"));
        d.setBool(false, QStringLiteral("KLPrefsNumeroSosaEtUtilisateur"));
        d.setBool(true, QStringLiteral("KLPrefsNumeroUtilisateur"));
    }
    // The card of the person written by a whole run into a print folder of
    // the test, a docx with the page of the model as the card dialog sets
    // it; the file's path (empty when the run failed).
    QString writeCard(qint64 person, int format)
    {
        return writeCardAs<KLDocFicheIndiCouple>(person, 0, format);
    }
    // The texts of the title cell and of the body cells of the identity table.
    QList<QStringList> rows() const { return recorder->rowTexts(); }

    // --- Synthesis cards -------------------------------------------------------------------
    // A card of that class written by a whole run (see writeCard), for the
    // person or the union, for that docx reader; the file's path (empty when
    // the run failed).
    template <typename Card>
    QString writeCardAs(qint64 person, qint64 unionID, int format,
        const QString &name = QStringLiteral("Fiche"), int editApp = KLDocument::kEditAppAutre)
    {
        const QString prints = root.filePath(QStringLiteral("Impressions"));
        EXPECT_TRUE(QDir().mkpath(prints));
        const QString bookmark = KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
        writeFile(bookmark, prints.toUtf8());
        Card c(format);
        if (auto *docx = dynamic_cast<KLDocDocx *>(c.printDoc()))
            KLDocFicheIndiCouple::miseEnPageDocx(*docx, *modele);
        c.setModelProperties(modele);
        c.setMMainDocument(&doc());
        c.setIdIndi(person);
        c.setIdUnion(unionID);
        c.setEditApp(editApp);
        c.setMDocName(name);
        c.setClock([] { return QDate(2027, 1, 2); });
        const bool written = c.makeDoc().ok();
        QFile::remove(bookmark);
        EXPECT_TRUE(written);
        return written ? c.mFileURL().toLocalFile() : QString();
    }
    qint64 addSource(const QString &titre, bool privee = false)
    {
        KLSource s(&doc());
        s.setTitre(titre);
        s.setSourcePrivee(privee);
        EXPECT_TRUE(s.saveSource().ok());
        return s.codeID();
    }
    void addCitation(qint64 owner, qint64 source)
    {
        KLLienSource l(&doc());
        l.setXrefProprietaire(owner);
        l.setXrefSource(source);
        EXPECT_TRUE(l.saveLienSource().ok());
    }
    void addLienIndividu(qint64 origine, qint64 destination, qint64 type, const QString &age = {},
        const QString &commentaire = {}, const QString &titre = {})
    {
        KLLienIndividu l(&doc());
        l.setXrefOrigine(origine);
        l.setXrefDestination(destination);
        l.setTypeLienIndividu(type);
        l.setAge(age);
        l.setCommentaire(commentaire);
        l.setTitre(titre);
        EXPECT_TRUE(l.saveLienIndividu().ok());
    }
    void addNoteOf(qint64 owner, qint64 type, const QString &text, bool privee = false)
    {
        KLNote note(&doc(), type);
        note.setCodeProprietaire(owner);
        note.setNote(text);
        note.setNotePrivee(privee);
        EXPECT_TRUE(note.saveNote().ok());
    }

    KLScopedAppSupport appSupport;
    KLScriptedWarningPresenter notices;
    std::shared_ptr<KLModeleFiche> modele;
    KLDocRecorder *recorder = nullptr;
    std::unique_ptr<KLDocFicheIndiCouple> current;
    qint64 m_nom = 0;
};
