#pragma once

// The fixture of the tests of the synthesis cards, whose whole content
// stands in a few cells, and the paragraphs that a card wrote into one
// target of the recording back end, each as one readable line:
//
//   "[k,t2] Father: *MOREAU Jean*"
//
// The brackets hold the paragraph's kind when it is not a plain table
// paragraph: "p" out of the table, "c" centred, "k" kept with the next,
// "tN" its tab stop, "lN" its list mode. Runs follow with their look:
// bold *so*, italic _so_, small ~so, big ^so, very big ^^so, the style
// "styleGroupRow" =so, "styleSosa" #so; neighbouring runs of the same look
// are joined; a line break is "|", a picture "[image <size>]".

#include "KLDocFicheIndiCoupleFixture.h"

#include "support/KLDocRecorder.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace klsynth
{

inline QString runText(QString text)
{
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"))
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\\r"), QStringLiteral("\r"))
        .replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

struct Run {
    QString look;
    QString text;
};

inline QString renderRuns(const QList<Run> &runs)
{
    QString out;
    for (const Run &run : runs) {
        if (run.look == QStringLiteral("|") || run.look.startsWith(QStringLiteral("[image"))) {
            out += run.look;
            continue;
        }
        // look: "<prefix>/<b or ->/<i or ->"
        const QStringList parts = run.look.split(u'/');
        QString text = run.text;
        if (parts.value(1) == QStringLiteral("b"))
            text = u'*' + text + u'*';
        if (parts.value(2) == QStringLiteral("i"))
            text = u'_' + text + u'_';
        out += parts.value(0) + text;
    }
    return out;
}

// Paragraph rendering of every paragraph whose parent is the target.
inline QStringList paragraphsIn(const QStringList &calls, const QString &target)
{
    static const QRegularExpression para(
        QStringLiteral("^addParagrapheTo\\((\\S+), \"(\\w+)\", (true|false), (-?\\d+), (true|false), "
                       "(-?\\d+), [^)]*\\) -> (#\\d+)$"));
    static const QRegularExpression text(
        QStringLiteral("^addText\\(\"((?:[^\"\\\\]|\\\\.)*)\", (\\S+), (-?\\d+), "
                       "\"((?:[^\"\\\\]|\\\\.)*)\", (\\d+), (true|false), "
                       "(true|false), (true|false)\\)"));
    static const QRegularExpression lineBreak(QStringLiteral("^addLineBreakTo\\((\\S+)\\)$"));
    static const QRegularExpression image(QStringLiteral("^addImage\\(media \\d+, (\\S+), \\d+, ([^,]+), "));

    QStringList order;
    QHash<QString, QString> prefixes;
    QHash<QString, QList<Run>> runs;
    const auto add = [&](const QString &paragraph, const Run &run) {
        if (!prefixes.contains(paragraph))
            return;
        QList<Run> &list = runs[paragraph];
        if (!list.isEmpty() && list.last().look == run.look && run.look != QStringLiteral("|"))
            list.last().text += run.text;
        else
            list.append(run);
    };
    for (const QString &line : calls) {
        if (const auto m = para.match(line); m.hasMatch()) {
            if (m.captured(1) != target)
                continue;
            QStringList kind;
            if (m.captured(3) == QStringLiteral("false"))
                kind << QStringLiteral("p");
            if (m.captured(2) != QStringLiteral("left"))
                kind << m.captured(2).left(1);
            if (m.captured(5) == QStringLiteral("true"))
                kind << QStringLiteral("k");
            if (m.captured(6) != QStringLiteral("0"))
                kind << u't' + m.captured(6);
            if (m.captured(4) != QStringLiteral("0"))
                kind << u'l' + m.captured(4);
            order << m.captured(7);
            prefixes.insert(
                m.captured(7), kind.isEmpty() ? QString() : u'[' + kind.join(u',') + QStringLiteral("] "));
        } else if (const auto t = text.match(line); t.hasMatch()) {
            QString prefix;
            const QString style = t.captured(4);
            if (style == QStringLiteral("styleGroupRow"))
                prefix += u'=';
            else if (style == QStringLiteral("styleSosa"))
                prefix += u'#';
            const int size = t.captured(5).toInt();
            if (size == 90)
                prefix += u'~';
            else if (size == 120)
                prefix += u'^';
            else if (size == 140)
                prefix += QStringLiteral("^^");
            const QString look = prefix + u'/' + (t.captured(7) == QStringLiteral("true") ? u'b' : u'-')
                + u'/' + (t.captured(6) == QStringLiteral("true") ? u'i' : u'-');
            add(t.captured(2), { look, klsynth::runText(t.captured(1)) });
        } else if (const auto b = lineBreak.match(line); b.hasMatch()) {
            add(b.captured(1), { QStringLiteral("|"), QString() });
        } else if (const auto i = image.match(line); i.hasMatch()) {
            add(i.captured(1), { QStringLiteral("[image %1]").arg(i.captured(2)), QString() });
        }
    }
    QStringList out;
    for (const QString &paragraph : order)
        out << prefixes.value(paragraph) + renderRuns(runs.value(paragraph));
    return out;
}

} // namespace klsynth

// The card tests' fixture with the helpers of the synthesis cards' tests.
template <typename Card> class KLDocFicheSynthTest : public KLDocFicheTest
{
protected:
    // The name line of a person at that level, as the card writes it: the
    // numbers, name and dates, or the name alone.
    QString nameLine(qint64 person, int level, bool nameOnly = false)
    {
        Card c(0);
        auto out = std::make_unique<KLDocRecorder>();
        KLDocRecorder *r = out.get();
        c.setPrintDoc(std::move(out));
        c.setModelProperties(modele);
        c.setMMainDocument(&doc());
        KLDocTarget body = r->getDocPart(QStringLiteral("main"));
        KLIndividu p(person, &doc());
        KLDocTarget paragraph = r->addParagrapheTo(body, KLDocImpression::kAlignLeft, true);
        if (nameOnly)
            c.addTxtNom(&p, paragraph, level, false);
        else
            c.addTxtNumNomDates(&p, paragraph, level, false);
        return klsynth::paragraphsIn(r->calls, r->nameOf(body)).value(0);
    }
    static QString evt(const QString &label, const QString &value)
    {
        return docText("KLLOC_DOC_FORMAT_EVT").arg(label, value);
    }
    // The name of an event type.
    QString typeName(qint64 type)
    {
        KLEvenement e(&doc());
        e.setEventType(type);
        return e.strType();
    }
    void edit(qint64 person, const std::function<void(KLIndividu &)> &change)
    {
        KLIndividu p(person, &doc());
        change(p);
        ASSERT_TRUE(p.saveIndividu().ok());
    }
    qint64 child(const QString &prenoms, qint64 pere, qint64 mere, qint64 sexe = 'm')
    {
        return newPerson(prenoms, sexe, pere, [mere](KLIndividu &p) { p.setCodeMere(mere); });
    }
    // The paragraphs of the last cell written.
    QStringList lastCell() const
    {
        return klsynth::paragraphsIn(
            recorder->calls, answered(recorder->callsOf(QStringLiteral("addTblCellTo")).last()));
    }
    QStringList paragraphs(qsizetype cellIndex) const
    {
        return klsynth::paragraphsIn(recorder->calls, cell(cellIndex));
    }

    std::unique_ptr<Card> synth;
};
