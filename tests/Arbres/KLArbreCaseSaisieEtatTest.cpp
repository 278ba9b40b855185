// What the box text dialog decides without its window: one tab per text
// frame of a person box with the union tabs' titles, the rows of a field
// list (separators left out) with their offsets and the document's height,
// the restore button's rule, and the validation that writes the typed texts
// into the box and answers the fields' former states, leaving alone a box
// that went or was loaded again meanwhile.

#include "Arbres/KLArbreCaseSaisieEtat.h"

#include "Arbres/Cases/Frame/KLArbreFrameConjoint.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

using Etat = KLArbreCaseSaisieEtat;
using Champ = KLArbreFrameContenuChamp;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class Box : public KLArbreCaseIndividuView
{
public:
    using KLArbreCaseView::setArrayFramesOwned;
};

struct Field {
    int type;
    QString texte;
    QString original;
    bool modifie = false;
};

std::shared_ptr<KLArbreFrameContenu> contenu(const QList<Field> &fields)
{
    auto made = std::make_shared<KLArbreFrameContenu>();
    KLArbreFrameContenu::Champs champs;
    QList<int> codes;
    for (const Field &f : fields) {
        auto champ = std::make_shared<Champ>();
        champ->setTypeChamp(f.type);
        champ->setTexte(f.texte);
        champ->setOriginalText(f.original);
        champ->setModified(f.modifie);
        champs.insert(f.type, champ);
        codes << f.type;
    }
    made->setDicChamps(champs);
    made->setArrChampsVisibles(codes);
    return made;
}

std::shared_ptr<KLIndividuArbre> person(qint64 id, qint64 sexe)
{
    auto made = std::make_shared<KLIndividuArbre>();
    made->setCodeID(id);
    made->setSexe(sexe);
    return made;
}

std::shared_ptr<KLArbreFrameConjoint> spouse(qint64 rank, qint64 sexe, const QList<Field> &fields)
{
    auto frame = std::make_shared<KLArbreFrameConjoint>(QRectF(), person(rank + 20, sexe));
    frame->setNumeroLit(rank);
    frame->setContenu(contenu(fields));
    return frame;
}

// A man's box: his frame of five fields, one a separator, the first one
// typed over; his second union's frame; a frame of an unnamed wife.
class KLArbreCaseSaisieEtatTest : public testing::Test
{
protected:
    void SetUp() override
    {
        box = std::make_shared<Box>();
        box->setMainIndi(person(8, 'm'));
        auto indi = std::make_shared<KLArbreFrameIndividu>(QRectF(), box->mainIndi());
        indi->setContenu(contenu({ { Champ::eFieldNom, "MARTIN (dit)", "MARTIN", true },
            { Champ::eFieldPrenoms, "Jean", "Jean" }, { Champ::eFieldSeparateur1, "", "" },
            { Champ::eFieldNaisDate, "1820", "1820" }, { Champ::eFieldDecesDate, "", "" } }));
        box->setFrameIndi(indi);
        frames = { indi, spouse(2, 'f', { { Champ::eFieldUnionDate, "1850", "1850" } }),
            spouse(
                0, 'f', { { Champ::eFieldUnionDate, "", "" }, { Champ::eFieldUnionLieu, "Lyon", "Lyon" } }) };
        box->setArrayFramesOwned(frames);
    }

    std::shared_ptr<Champ> champ(int frame, int type) const
    {
        return frames.at(frame)->contenu()->champWithType(type);
    }
    static QString plain(const Champ &c) { return c.texteStringValue(); }

    std::shared_ptr<Box> box;
    QList<std::shared_ptr<KLArbreFrameView>> frames;
};

TEST_F(KLArbreCaseSaisieEtatTest, APersonBoxGivesOneTabPerFrameTitledByUnionNumberOrSpouseSex)
{
    const Etat etat(box.get());
    ASSERT_EQ(etat.onglets().size(), 3);
    EXPECT_TRUE(etat.onglets().at(0).frameIndi);
    EXPECT_TRUE(etat.onglets().at(0).titre.isEmpty());
    EXPECT_FALSE(etat.onglets().at(1).frameIndi);
    EXPECT_EQ(etat.onglets().at(1).titre, text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(2));
    EXPECT_EQ(etat.onglets().at(2).titre, text("KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME"));
    // The union title is a format with the number.
    EXPECT_NE(etat.onglets().at(1).titre, etat.onglets().at(2).titre);
    EXPECT_TRUE(etat.onglets().at(1).titre.contains(QLatin1String("2")));

    const struct {
        qint64 numero;
        qint64 sexe;
        QString titre;
    } cases[] = {
        { 1, 'f', text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(1) },
        { 3, 'm', text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(3) },
        { 0, 'f', text("KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME") },
        { 0, 'm', text("KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME") },
        { 0, '?', text("KLLOC_ARBRE_CONJOINT_NON_CITE_HOMME") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Etat::titreUnion(c.numero, c.sexe), c.titre) << c.numero << " " << char(c.sexe);

    // A box that shows no person has no tab.
    EXPECT_TRUE(Etat(nullptr).onglets().isEmpty());
}

TEST_F(KLArbreCaseSaisieEtatTest, RowsLeaveSeparatorsOutAndStepDownTheDocument)
{
    const Etat etat(box.get());
    const Etat::Onglet &indi = etat.onglets().at(0);
    ASSERT_EQ(indi.lignes.size(), 4);
    const QList<int> types { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldNaisDate,
        Champ::eFieldDecesDate };
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(indi.lignes.at(i).typeChamp, types.at(i));
        EXPECT_EQ(indi.lignes.at(i).offset, 12 + 27 * i);
        EXPECT_EQ(indi.lignes.at(i).libelle,
            text(qPrintable(QStringLiteral("KLLOC_ARBRE_CHAMP_LABEL_%1").arg(types.at(i)))));
    }
    EXPECT_EQ(indi.lignes.at(0).texte, QStringLiteral("MARTIN (dit)"));
    EXPECT_EQ(indi.lignes.at(0).texteOriginal, QStringLiteral("MARTIN"));
    EXPECT_TRUE(indi.lignes.at(0).modifie);
    EXPECT_FALSE(indi.lignes.at(1).modifie);
    EXPECT_EQ(indi.hauteurDocument, 128);
    EXPECT_TRUE(indi.chaineClavier);

    // One row: no chain.
    EXPECT_EQ(etat.onglets().at(1).lignes.size(), 1);
    EXPECT_EQ(etat.onglets().at(1).hauteurDocument, 12 + 27 + 8);
    EXPECT_FALSE(etat.onglets().at(1).chaineClavier);
    EXPECT_TRUE(etat.onglets().at(2).chaineClavier);
    EXPECT_EQ(Etat::hauteurDocument(0), 20);
}

TEST_F(KLArbreCaseSaisieEtatTest, TheRestoreButtonHidesExactlyOnTheTextFromTheFamilyFile)
{
    const Etat etat(box.get());
    EXPECT_FALSE(etat.retablirCache(0, 0, QStringLiteral("MARTIN (dit)")));
    EXPECT_FALSE(etat.retablirCache(0, 0, QStringLiteral("martin")));
    EXPECT_TRUE(etat.retablirCache(0, 0, QStringLiteral("MARTIN")));
    EXPECT_FALSE(etat.retablirCache(0, 1, QStringLiteral("Jeanne")));
    EXPECT_TRUE(etat.retablirCache(0, 1, QStringLiteral("Jean")));
}

TEST_F(KLArbreCaseSaisieEtatTest, AnUnchangedValidationAnswersOneEmptyListPerTab)
{
    const Etat etat(box.get());
    const auto r = etat.valider({ { "MARTIN (dit)", "Jean", "1820", "" }, { "1850" }, { "", "Lyon" } });
    EXPECT_TRUE(r.valide);
    EXPECT_FALSE(r.caseModified);
    ASSERT_EQ(r.arrayModifs.size(), 3);
    for (const auto &liste : r.arrayModifs)
        EXPECT_TRUE(liste.isEmpty());
    EXPECT_FALSE(champ(0, Champ::eFieldPrenoms)->modified());
}

TEST_F(KLArbreCaseSaisieEtatTest, AValidationWritesTheChangedTextsAndAnswersTheFormerFields)
{
    const Etat etat(box.get());
    // The surname put back to the family file's text, a first name typed,
    // the place of the unnamed wife's union emptied.
    const auto r = etat.valider({ { "MARTIN", "Jean-Baptiste", "1820", "" }, { "1850" }, { "", "" } });
    EXPECT_TRUE(r.valide);
    EXPECT_TRUE(r.caseModified);
    ASSERT_EQ(r.arrayModifs.size(), 3);
    ASSERT_EQ(r.arrayModifs.at(0).size(), 2);
    EXPECT_TRUE(r.arrayModifs.at(1).isEmpty());
    ASSERT_EQ(r.arrayModifs.at(2).size(), 1);

    // The copies are the fields as they were.
    EXPECT_EQ(r.arrayModifs.at(0).at(0)->typeChamp(), Champ::eFieldNom);
    EXPECT_EQ(plain(*r.arrayModifs.at(0).at(0)), QStringLiteral("MARTIN (dit)"));
    EXPECT_EQ(r.arrayModifs.at(0).at(1)->typeChamp(), Champ::eFieldPrenoms);
    EXPECT_EQ(plain(*r.arrayModifs.at(0).at(1)), QStringLiteral("Jean"));
    EXPECT_FALSE(r.arrayModifs.at(0).at(1)->modified());
    EXPECT_NE(r.arrayModifs.at(0).at(1), champ(0, Champ::eFieldPrenoms));
    EXPECT_EQ(plain(*r.arrayModifs.at(2).at(0)), QStringLiteral("Lyon"));

    // The box's fields hold the new texts, marked typed over, the restored
    // one too.
    EXPECT_EQ(plain(*champ(0, Champ::eFieldNom)), QStringLiteral("MARTIN"));
    EXPECT_TRUE(champ(0, Champ::eFieldNom)->modified());
    EXPECT_EQ(plain(*champ(0, Champ::eFieldPrenoms)), QStringLiteral("Jean-Baptiste"));
    EXPECT_TRUE(champ(0, Champ::eFieldPrenoms)->modified());
    EXPECT_EQ(plain(*champ(2, Champ::eFieldUnionLieu)), QString());
    EXPECT_FALSE(champ(0, Champ::eFieldNaisDate)->modified());
}

TEST_F(KLArbreCaseSaisieEtatTest, ABoxGoneOrLoadedAgainIsLeftAlone)
{
    {
        const Etat etat(box.get());
        // The box loaded its frames again while the dialog was open.
        auto fresh = frames;
        fresh[1] = spouse(2, 'f', { { Champ::eFieldUnionDate, "1850", "1850" } });
        box->setArrayFramesOwned(fresh);
        const auto r = etat.valider({ { "X", "Jean", "1820", "" }, { "1851" }, { "", "Lyon" } });
        EXPECT_FALSE(r.valide);
        EXPECT_FALSE(r.caseModified);
        EXPECT_EQ(plain(*champ(0, Champ::eFieldNom)), QStringLiteral("MARTIN (dit)"));
        box->setArrayFramesOwned(frames);
    }
    const Etat etat(box.get());
    const std::shared_ptr<Champ> nom = champ(0, Champ::eFieldNom);
    box.reset();
    const auto r = etat.valider({ { "X", "Jean", "1820", "" }, { "1850" }, { "", "Lyon" } });
    EXPECT_FALSE(r.valide);
    EXPECT_EQ(plain(*nom), QStringLiteral("MARTIN (dit)"));
}

} // namespace
