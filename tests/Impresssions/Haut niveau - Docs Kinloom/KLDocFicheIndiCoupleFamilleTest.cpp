// The family blocks of the individual detail card (the spouses with their
// children, the parents, the siblings and the titled empty frames) written
// to the recording back end from a small family file.
#include "KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLieu.h"

namespace
{

// Each test names its block and its person through write(), then compares either the cells with
// their texts (rows()) or the exact calls (blockCalls()). Unlike the names, dates and labels, the
// expected table frame is spelled out, by titled() and after().
class KLDocFicheFamilleTest : public KLDocFicheTest
{
protected:
    // The block of that code alone, for the person.
    void write(const char *code, qint64 person)
    {
        // Replaces the model's list of blocks, so that nothing from another block can mix with the
        // calls compared. Switches set on the model before this call stay in force.
        modele->setArrayListeBlocs({ bloc(code) });
        current = card(person);
        current->contentDoc();
    }
    // The calls after the section opened, before it closed: what the block wrote.
    QStringList blockCalls() const
    {
        // Handles are turned into # first, so lists from different cards can be compared.
        // Everything up to and including addNewSectionTo is dropped, then the closing
        // addFinSectionTo if it is the last call. A block that writes nothing therefore gives an
        // empty list. The isEmpty() tests are needed because removing from an empty QStringList is
        // not allowed.
        QStringList out = shapes(recorder->calls);
        while (!out.isEmpty() && !out.first().startsWith(QStringLiteral("addNewSectionTo")))
            out.removeFirst();
        if (!out.isEmpty())
            out.removeFirst();
        if (!out.isEmpty() && out.last().startsWith(QStringLiteral("addFinSectionTo")))
            out.removeLast();
        return out;
    }
    // Makes a son, whatever the first name. Either parent may be 0 for unknown. The father goes in
    // as an argument of newPerson, the mother through the callback. Without a birth year no event
    // is saved, so name() adds no dates for that child.
    qint64 child(const QString &prenoms, qint64 pere, qint64 mere, const char *naissance = nullptr)
    {
        const qint64 id = newPerson(prenoms, 'm', pere, [mere](KLIndividu &p) { p.setCodeMere(mere); });
        if (naissance)
            newEvent(id, KLEvenement::kNaissance, QString::fromLatin1(naissance));
        return id;
    }
    // The person's line as a cell shows it: the name, then the short dates.
    QString name(qint64 person)
    {
        // The spaces within the dates become non-breaking ones, as in the cells, while the space
        // between name and dates is an ordinary one. Without dates that space is left out too.
        // Private dates are not asked for, so this helper suits only people whose dates may be
        // shown.
        const KLIndividu p(person, &doc());
        QString dates = p.strNaisDecesCourtWithPrivate(false);
        dates.replace(QLatin1Char(' '), QChar(0x00A0));
        return p.strNomWithFormat(0, false, false, 0, false) + (dates.isEmpty() ? QString() : u' ' + dates);
    }
    // Rows as lines of cells, for comparisons that print them.
    static QString table(const QList<QStringList> &rows)
    {
        // Expected and actual rows both pass through here, so a failure shows readable lines.
        // Cells are joined with " | " and rows with a line feed.
        QStringList out;
        for (const QStringList &row : rows)
            out << row.join(QStringLiteral(" | "));
        return out.join(u'\n');
    }

    // The title row and the paragraph after the table, as every block writes them.
    static QStringList titled(const QString &columns, int span, const QString &title)
    {
        // Five calls, which is why tests compare calls.mid(0, 5) with this. The span has to equal
        // the number of columns given: "50, 50" goes with 2 and "100" with 1. The title cell is
        // 100 wide in both cases.
        return { QStringLiteral("addTableTo(#, [%1], \"TableKinloom\") -> #").arg(columns),
            "addTblLineTo(#, true) -> #",
            QStringLiteral("addTblCellTo(#, 100, %1, true, false, false, true, false) -> #").arg(span),
            "addParagrapheTo(#, \"left\", true, 0, true, 0, invalid) -> #",
            QStringLiteral("addText(\"%1\", #, 0, \"styleGroupRow\", 100, false, true, false) -> #")
                .arg(title) };
    }
    static QStringList after()
    {
        // Two calls, compared with the last two of the block.
        return { "addParagrapheTo(#, \"left\", false, 0, false, 0, invalid) -> #",
            "addText(\"\", #, 0, \"\", 100, false, false, false) -> #" };
    }
};

// --- Titled empty frames ---------------------------------------------------------------------

TEST_F(KLDocFicheFamilleTest, TheEmptyFramesWriteTheirTitleAndOneEmptyRowWhateverThePerson)
{
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 fils = child(QStringLiteral("Paul"), pere, 0);
    struct Case {
        const char *code;
        const char *width;
        QString title;
    };
    // The couple frame is the only one with a column of 50; its cells are still written with a
    // width of 100, like those of the other two.
    const Case cases[] = {
        { "couple", "50", QStringLiteral("COUPLE") },
        { "conjoints", "100", docText("KLLOC_DOC_BLOC_CONJOINTS_CAP") },
        { "enfants", "100", docText("KLLOC_DOC_BLOC_ENFANTS_CAP") },
    };
    for (const Case &k : cases) {
        // The three persons are nobody (0), a father with a child, and his son. The frame must be
        // the same for all three: even the children block of the father keeps one empty row and
        // does not list Paul.
        for (qint64 person : { qint64(0), pere, fils }) {
            write(k.code, person);
            EXPECT_LINES(blockCalls(),
                titled(QString::fromLatin1(k.width), 1, k.title)
                    + QStringList({ "addTblLineTo(#, false) -> #",
                        "addTblCellTo(#, 100, 1, false, false, false, true, false) -> #",
                        "addParagrapheTo(#, \"left\", true, 0, false, 0, invalid) -> #",
                        "addText(\"\", #, 0, \"\", 100, false, false, false) -> #" })
                    + after())
                << k.code << " " << person;
        }
    }
    // Guards the comparisons above: if docText gave back the key itself, the card and the
    // expectation could agree on it and the missing title would go unnoticed.
    EXPECT_NE(docText("KLLOC_DOC_BLOC_CONJOINTS_CAP"), QStringLiteral("KLLOC_DOC_BLOC_CONJOINTS_CAP"));
}

// --- Spouses and children --------------------------------------------------------------------

TEST_F(KLDocFicheFamilleTest, APersonWithoutUnionGetsNoSpousesBlock)
{
    const qint64 seul = newPerson(QStringLiteral("Jean"), 'm');
    // A union of the person alone without children is no union to show.
    const qint64 sansEnfant = newPerson(QStringLiteral("Luc"), 'm');
    // The 0 stands for an unknown partner. Together with the absence of children, that leaves
    // nothing to print, and the block writes no call at all, not even its title.
    newUnion(sansEnfant, 0);
    for (qint64 person : { qint64(0), seul, sansEnfant }) {
        write("conjoints_enfants", person);
        EXPECT_LINES(blockCalls(), QStringList()) << person;
    }
}

TEST_F(KLDocFicheFamilleTest, TheSpousesRowsWithTheirUnionAndChildren)
{
    // With both switches off, each child is expected as its name and dates alone, which is exactly
    // what name() builds.
    modele->setDescendanceEnfants(false);
    modele->setConjointsEnfants(false);
    // Marie is married to Jean, then to Louis; she has a child by neither
    // of them alone.
    const qint64 marie = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 jean = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 louis = newPerson(QStringLiteral("Louis"), 'm');
    const qint64 u1 = newUnion(jean, marie);
    const qint64 u2 = newUnion(louis, marie);
    // Only the first union gets a marriage, so only Jean's cell ends with a union line; Louis is
    // expected as a bare name.
    newEvent(u1, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    const qint64 alain = child(QStringLiteral("Alain"), jean, marie, "1876");
    const qint64 claire = child(QStringLiteral("Claire"), jean, marie, "1879");
    // A union with no known husband. Yves is tied to it by its id as well as to his mother, which
    // child() cannot do, so he is made with newPerson directly. He must appear in the row of the
    // uncited spouse and not under Jean or Louis.
    const qint64 seule = newUnion(0, marie);
    const qint64 naturel = newPerson(QStringLiteral("Yves"), 'm', 0, [&](KLIndividu &p) {
        p.setCodeMere(marie);
        p.setCodeUnionParents(seule);
    });
    (void)u2;

    write("conjoints_enfants", marie);
    // The label, the colon text and the date form one run. In the expected cells, names and lines
    // follow each other without a separator, because a cell's paragraphs are read back joined
    // together.
    const QString ligne1 = KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true) + ui("KLLOC_2PTS")
        + QStringLiteral(" June 3, 1875");
    EXPECT_TEXT(table(rows()),
        table({ { docText("KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP") },
            { name(jean) + ligne1, docText("KLLOC_DOC_D_OU") + name(alain) + name(claire) },
            { name(louis), docText("KLLOC_DOC_SANS_DESC_CONNUE") },
            { docText("KLLOC_DOC_CONJOINT_NON_CITE"), docText("KLLOC_DOC_D_OU") + name(naturel) } }));

    // Stops the test when the block is too short to hold a title row, as the comparisons of the
    // first five and the last two calls would mean nothing then.
    const QStringList calls = blockCalls();
    ASSERT_GE(calls.size(), 5);
    EXPECT_LINES(calls.mid(0, 5),
        titled(QStringLiteral("50, 50"), 2, docText("KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP")));
    EXPECT_LINES(calls.mid(calls.size() - 2), after());
    // The spouse at level 1, the union line with no style; the children
    // cell bordered on the left; each child a plain item of the cell.
    const QStringList cells = shapes(recorder->callsOf(QStringLiteral("addTblCellTo")));
    // The title cell is skipped with mid(1). Three unions with two cells each leave six: a spouse
    // cell, then a children cell, whose fifth argument is true for the left border.
    EXPECT_LINES(cells.mid(1),
        QStringList({ "addTblCellTo(#, 50, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, true, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, true, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, true, true, false) -> #" }));
    EXPECT_TRUE(calls.contains(
        QStringLiteral("addText(\"%1\", #, 0, \"\", 100, false, false, false) -> #").arg(ligne1)));
    EXPECT_TRUE(calls.contains(QStringLiteral("addText(\"%1\", #, 0, \"\", 100, false, true, false) -> #")
                                   .arg(docText("KLLOC_DOC_CONJOINT_NON_CITE"))));
    for (const QString &line : starting(QStringLiteral("addText(\"Jean")))
        EXPECT_TRUE(line.contains(QStringLiteral("\"styleHomme\", 100, false, true, false)"))) << str(line);
    // Cell 0 is the title, cell 1 holds Jean and cell 2 his children. Three paragraphs are
    // expected there: the line that introduces the children, then Alain and Claire.
    EXPECT_EQ(
        starting(QStringLiteral("addParagrapheTo(%1, \"left\", true, 0, false, 0,").arg(cell(2))).size(), 3);

    // Seen from the husband, the spouse is the wife.
    write("conjoints_enfants", jean);
    EXPECT_TEXT(rows().value(1).value(0), name(marie) + ligne1);
}

TEST_F(KLDocFicheFamilleTest, TheUnionLine)
{
    KLLieu lieu(&doc());
    lieu.setVille(QStringLiteral("Lyon"));
    // A fatal check, because several cases below take the place's id from this save.
    ASSERT_TRUE(lieu.saveLieu().ok());
    const QString type = KLEvenement::strTypeEvenement(KLEvenement::kMariageCivil, true) + ui("KLLOC_2PTS")
        + QLatin1Char(' ');
    struct Case {
        // A null date and an empty one are different cases: null saves no event at all, while ""
        // saves a marriage without a date.
        const char *date; // null: no event
        bool place, prive, donneesPrivees;
        QString line;
    };
    // A marriage with neither date nor place gives an empty line, without the event's type on its
    // own. With only a place the line is the type and "Lyon"; the " - " appears only when date and
    // place are both there. A private marriage gives the same empty line as no marriage.
    const Case cases[] = {
        { nullptr, false, false, false, QString() },
        { "", false, false, false, QString() },
        { "3 JUN 1875", false, false, false, type + QStringLiteral("June 3, 1875") },
        { "3 JUN 1875", true, false, false, type + QStringLiteral("June 3, 1875 - Lyon") },
        { "", true, false, false, type + QStringLiteral("Lyon") },
        // A private marriage is left out unless the model prints private data.
        { "3 JUN 1875", true, true, false, QString() },
        { "3 JUN 1875", true, true, true, type + QStringLiteral("June 3, 1875 - Lyon") },
    };
    for (const Case &k : cases) {
        // A new couple for each case, so the husband has one union only and its cells are always
        // those at index 1 and 2.
        const qint64 mari = newPerson(QStringLiteral("Jean"), 'm');
        const qint64 femme = newPerson(QStringLiteral("Marie"), 'f');
        const qint64 u = newUnion(mari, femme);
        if (k.date) {
            // The event is filled in by hand here because it may need a place; its owner is the
            // union, not one of the spouses.
            KLEvenement e(&doc());
            e.setCodeProprietaire(u);
            e.setEventType(KLEvenement::kMariageCivil);
            e.setDateGed(QString::fromLatin1(k.date));
            e.setPrive(k.prive);
            if (k.place)
                e.setCodeLieu(lieu.codeID());
            ASSERT_TRUE(e.saveEvenement().ok());
        }
        modele->setDonneesPrivees(k.donneesPrivees);
        write("conjoints_enfants", mari);
        // The line's paragraph is written, empty or not.
        const QStringList paragraphs
            = starting(QStringLiteral("addParagrapheTo(%1, \"left\", true, 0, false, 0,").arg(cell(1)));
        // The spouse's cell holds two paragraphs, the name and then the union line, even if that
        // line is empty. The check is fatal because the second one is read by index just after.
        ASSERT_EQ(paragraphs.size(), 2) << (k.date ? k.date : "none");
        // answered() gives the handle that the paragraph's call returned, so the search accepts
        // the line only inside that paragraph. For a case without a line, it expects one run with
        // an empty text.
        const QStringList runs
            = starting(QStringLiteral("addText(\"%1\", %2,").arg(k.line, answered(paragraphs.at(1))));
        EXPECT_EQ(runs.size(), 1) << (k.date ? k.date : "none") << " " << str(k.line);
        EXPECT_TEXT(rows().value(1).value(0), name(femme) + k.line);
    }
}

TEST_F(KLDocFicheFamilleTest, ThePictureColumnOfTheSpouses)
{
    const auto [sans, avec, prive, texte] = picturedPersons();

    // The picture is 14 per cent of the usable width, which is 595 less a margin of 1.5 local
    // units on both sides. That is a little less than the 15 per cent of its column.
    const double size = 0.14 * (595 - 2 * uniteLocaleEnPoints(1.5));
    struct Case {
        QList<qint64> spouses; // Anne's husbands, in union order
        bool withImages, donneesPrivees;
        int pictured; // the index of the pictured union; -1: no picture column
    };
    // One picture that may be shown is enough to add the column for the whole table. Switching
    // images off removes it. The pair sans and texte gives no column even with images and private
    // data on, and the private picture counts only when private data is printed.
    const Case cases[] = {
        { { sans, avec }, true, false, 1 },
        { { sans, avec }, false, false, -1 },
        { { sans, texte }, true, true, -1 },
        { { prive, sans }, true, false, -1 },
        { { prive, sans }, true, true, 0 },
    };
    for (const Case &k : cases) {
        const qint64 femme = newPerson(QStringLiteral("Anne"), 'f');
        for (qint64 mari : k.spouses)
            newUnion(mari, femme);
        modele->setWithImages(k.withImages);
        modele->setDonneesPrivees(k.donneesPrivees);
        write("conjoints_enfants", femme);
        const QStringList cells = shapes(recorder->callsOf(QStringLiteral("addTblCellTo")));
        const QStringList images = recorder->callsOf(QStringLiteral("addImage"));
        if (k.pictured < 0) {
            EXPECT_TRUE(starting(QStringLiteral("addTableTo")).value(0).contains(QStringLiteral("[50, 50]")));
            // Without the column, two unions make 1 title cell and 2 x 2 others, so 5.
            EXPECT_EQ(cells.size(), 1 + 2 * k.spouses.size());
            EXPECT_TRUE(images.isEmpty());
            continue;
        }
        // The picture's 15 is taken from the spouse's half, 35 + 15 = 50, and the children keep
        // their 50.
        EXPECT_TRUE(starting(QStringLiteral("addTableTo")).value(0).contains(QStringLiteral("[35, 15, 50]")));
        const QStringList row = { "addTblCellTo(#, 35, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 15, 1, false, false, false, true, false) -> #",
            "addTblCellTo(#, 50, 1, false, false, true, true, false) -> #" };
        // Both rows have the three cells, although only one of the two husbands has a picture to
        // show.
        EXPECT_LINES(cells.mid(1), row + row);
        // One centred paragraph in every picture cell; the picture in the pictured union's.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(
                starting(QStringLiteral("addParagrapheTo(%1, \"center\", true,").arg(cell(2 + 3 * i))).size(),
                1);
        ASSERT_EQ(images.size(), 1);
        // Cell 0 is the title and each row takes three cells, with the picture in the second: row
        // 0 has it in cell 2, row 1 in cell 2 + 3 = 5. The image has to name the paragraph of that
        // cell as its owner.
        const QString paragraph = answered(
            starting(QStringLiteral("addParagrapheTo(%1, \"center\"").arg(cell(2 + 3 * k.pictured)))
                .value(0));
        EXPECT_TRUE(images.first().contains(
            QStringLiteral(", %1, 0, %2, false)").arg(paragraph, QString::number(size, 'g', 10))))
            << str(images.first());
    }
}

// --- Parents ---------------------------------------------------------------------------------

TEST_F(KLDocFicheFamilleTest, TheParentsBlock)
{
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Marie"), 'f');
    // Only the father has a birth date, so only his line can carry an age at the child's birth.
    // Paul, born in 1880, is the one child here with a date to compare it with.
    newEvent(pere, KLEvenement::kNaissance, QStringLiteral("1850"));
    newUnion(pere, mere);
    const qint64 fils = child(QStringLiteral("Paul"), pere, mere, "1880");
    const qint64 orphelin = newPerson(QStringLiteral("Luc"), 'm');
    const qint64 deMere = child(QStringLiteral("Yves"), 0, mere);
    const qint64 dePere = child(QStringLiteral("Marc"), pere, 0);

    struct Case {
        qint64 person;
        bool withFiliation;
        QList<QStringList> rows; // empty: no block
    };
    const QString titre = docText("KLLOC_DOC_BLOC_PARENTS_CAP");
    const QString age = ui("KLLOC_AGE_2P");
    // Without any parent there is no block. With one parent the row keeps both cells, the father's
    // on the left and the mother's on the right, and the unknown one stays empty. Filiation adds a
    // row below them.
    const Case cases[] = {
        { orphelin, true, {} },
        { deMere, false, { { titre }, { QString(), name(mere) } } },
        { dePere, false, { { titre }, { name(pere), QString() } } },
        { fils, false, { { titre }, { name(pere), name(mere) } } },
        { fils, true,
            { { titre }, { name(pere), name(mere) },
                { KLIndividu(fils, &doc()).strFiliationWithPlaceFratrie(true) } } },
    };
    for (const Case &k : cases) {
        modele->setWithFiliation(k.withFiliation);
        write("parents", k.person);
        if (k.rows.isEmpty()) {
            EXPECT_LINES(blockCalls(), QStringList());
            continue;
        }
        // A copy, since the father's age is cut from its cells before comparing: from the label to
        // the end of the text. The label is quoted with \Q and \E so that any special character in
        // it is taken literally. The age is checked on its own after the loop.
        QList<QStringList> r = rows();
        // The father's age at the person's birth follows his line.
        for (QString &text : r[1])
            text.remove(QRegularExpression(QStringLiteral("\\Q%1\\E.*$").arg(age)));
        EXPECT_TEXT(table(r), table(k.rows)) << k.person;
        const QStringList calls = blockCalls();
        EXPECT_LINES(calls.mid(0, 5), titled(QStringLiteral("50, 50"), 2, titre));
        EXPECT_LINES(calls.mid(calls.size() - 2), after());
        const QStringList cells = shapes(recorder->callsOf(QStringLiteral("addTblCellTo")));
        EXPECT_EQ(
            cells.value(1), QStringLiteral("addTblCellTo(#, 50, 1, false, false, false, true, false) -> #"));
        EXPECT_EQ(
            cells.value(2), QStringLiteral("addTblCellTo(#, 50, 1, false, false, true, true, false) -> #"));
        if (k.withFiliation) {
            // Cells 0 to 2 are the title and the two parents, so the filiation comes at index 3,
            // as one cell across both columns.
            EXPECT_EQ(cells.value(3),
                QStringLiteral("addTblCellTo(#, 100, 2, false, false, false, true, false) -> #"));
        }
        // Each parent's cell holds one paragraph, written or not.
        for (int i : { 1, 2 })
            EXPECT_EQ(starting(QStringLiteral("addParagrapheTo(%1,").arg(cell(i))).size(), 1);
    }
    // The father's age when the person was born.
    write("parents", fils);
    // Only the presence of the age label in the father's cell is checked, not the number of years.
    EXPECT_TRUE(rows().value(1).value(0).contains(age)) << str(rows().value(1).value(0));
}

// --- Siblings --------------------------------------------------------------------------------

TEST_F(KLDocFicheFamilleTest, TheSiblingsBlock)
{
    modele->setDescendanceEnfants(false);
    modele->setConjointsEnfants(false);
    // Alain and Bruno have the same parents, and Claude shares only their father. Paul has a known
    // mother but no other child of hers, so he has a parent and still gets no block, like Luc, who
    // has none.
    const qint64 pere = newPerson(QStringLiteral("Jean"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Marie"), 'f');
    const qint64 autre = newPerson(QStringLiteral("Louise"), 'f');
    newUnion(pere, mere);
    newUnion(pere, autre);
    const qint64 aine = child(QStringLiteral("Alain"), pere, mere, "1870");
    const qint64 cadet = child(QStringLiteral("Bruno"), pere, mere, "1875");
    const qint64 demi = child(QStringLiteral("Claude"), pere, autre, "1880");
    const qint64 unique = child(QStringLiteral("Paul"), 0, newPerson(QStringLiteral("Rose"), 'f'));
    const qint64 orphelin = newPerson(QStringLiteral("Luc"), 'm');

    struct Case {
        qint64 person;
        QStringList listed; // empty: no block
    };
    // Half-siblings are listed together with full ones, and the person is left out of the list:
    // Bruno gets Alain and Claude, while Claude gets Alain and Bruno.
    const Case cases[] = {
        { orphelin, {} },
        { unique, {} },
        { cadet, { name(aine), name(demi) } },
        { demi, { name(aine), name(cadet) } },
    };
    for (const Case &k : cases) {
        write("fratrie", k.person);
        if (k.listed.isEmpty()) {
            EXPECT_LINES(blockCalls(), QStringList()) << k.person;
            continue;
        }
        // All siblings stand in one cell, one row below the title, so their names are joined
        // without a separator to match how the cell is read back.
        EXPECT_TEXT(
            table(rows()), table({ { docText("KLLOC_DOC_BLOC_FRATRIE_CAP") }, { k.listed.join(QString()) } }))
            << k.person;
        const QStringList calls = blockCalls();
        EXPECT_LINES(
            calls.mid(0, 5), titled(QStringLiteral("100"), 1, docText("KLLOC_DOC_BLOC_FRATRIE_CAP")));
        EXPECT_LINES(calls.mid(calls.size() - 2), after());
        // Each sibling a numbered item of the one cell.
        EXPECT_EQ(
            starting(QStringLiteral("addParagrapheTo(%1, \"left\", true, 2, false, 0,").arg(cell(1))).size(),
            k.listed.size());
    }
}

// --- Whole cards -----------------------------------------------------------------------------

TEST_F(KLDocFicheFamilleTest, TheFamilyBlocksInACardWrittenAsDocxAndAsText)
{
    const Pictured p = picturedPersons();
    const qint64 pere = newPerson(QStringLiteral("Pierre"), 'm');
    const qint64 mere = newPerson(QStringLiteral("Rose"), 'f');
    newUnion(pere, mere);
    const qint64 anne = child(QStringLiteral("Anne"), pere, mere, "1850");
    const qint64 soeur = child(QStringLiteral("Berthe"), pere, mere, "1852");
    newPerson(QStringLiteral("Anne"), 'f');
    // The first husband brings the picture, the marriage date and a child; the second, without
    // children, is there for the text about no known descendants. Between them they produce the
    // texts expected of the spouses block.
    const qint64 u1 = newUnion(p.avec, anne);
    newUnion(p.sans, anne);
    newEvent(u1, KLEvenement::kMariageCivil, QStringLiteral("3 JUN 1875"));
    const qint64 fils = child(QStringLiteral("Alain"), p.avec, anne, "1876");
    modele->setWithImages(true);
    modele->setWithFiliation(true);
    // All the family blocks in one card, after the person's own block, to check that they can
    // follow one another in a real file.
    modele->setArrayListeBlocs({ bloc("individu"), bloc("couple"), bloc("conjoints"),
        bloc("conjoints_enfants"), bloc("enfants"), bloc("parents"), bloc("fratrie") });

    const KLIndividu spouse(p.avec, &doc());
    // Titles of the filled blocks and of the empty frames, then values that only the filled blocks
    // can give: the marriage date, the spouse's surname and the first names of the child, the
    // sister and both parents. The same list serves for both formats.
    const QStringList expected
        = { docText("KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP"), docText("KLLOC_DOC_BLOC_PARENTS_CAP"),
              docText("KLLOC_DOC_BLOC_FRATRIE_CAP"), docText("KLLOC_DOC_BLOC_CONJOINTS_CAP"),
              docText("KLLOC_DOC_BLOC_ENFANTS_CAP"), QStringLiteral("COUPLE"), docText("KLLOC_DOC_D_OU"),
              docText("KLLOC_DOC_SANS_DESC_CONNUE"), QStringLiteral("June 3, 1875"), spouse.strNom(),
              KLIndividu(fils, &doc()).prenoms(), KLIndividu(soeur, &doc()).prenoms(),
              KLIndividu(pere, &doc()).prenoms(), KLIndividu(mere, &doc()).prenoms() };

    // The written file is opened again as a package. The test stops if that fails, since the parts
    // read below would be empty; malformed parts are listed by name in the failure message.
    const KLDocxReadBack package = klReadDocx(writeCard(anne, KLDocument::kFormatDocx));
    ASSERT_TRUE(package.opened);
    EXPECT_TRUE(package.malformed.isEmpty()) << str(package.malformed.join(u'\n'));
    // Compared on the visible text and not on the raw XML, where markup could separate pieces of a
    // text that is read as one.
    const QString body = visibleText(package.bytes.value(QStringLiteral("word/document.xml")));
    for (const QString &text : expected)
        EXPECT_TRUE(body.contains(text)) << str(text) << "\n" << str(body);
    EXPECT_FALSE(body.contains(QStringLiteral("xxx"))) << str(body);
    // The spouse's picture, in its column.
    EXPECT_TRUE(package.bytes.value(QStringLiteral("word/document.xml")).contains("<w:drawing>"));

    // The same card once more as plain text, where the file's whole content can be searched
    // directly.
    const QString text = QString::fromUtf8(readFile(writeCard(anne, KLDocument::kFormatTexte)));
    for (const QString &line : expected)
        EXPECT_TRUE(text.contains(line)) << str(line) << "\n" << str(text);
}

} // namespace
