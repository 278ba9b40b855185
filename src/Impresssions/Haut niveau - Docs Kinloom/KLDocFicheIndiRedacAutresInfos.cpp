// The two blocks that close a person's narrative text: other information
// (Sosa number, profession, title, signature, labels, user-defined fields)
// and the minor events.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

// Writes the minor events and the other information of a person as a heading followed by items.
// The heading is held back until a first item passes the filters, and a block without items
// answers null. On the card the items are line breaks inside the heading paragraph; in the book
// each is a list paragraph of its own. The mode and tab size are read from the shared state, as is
// the flag that lets the numbering note appear once per run.
QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// The tab size is both passed to the paragraph and used to decide on a leading tab character, so a
// size of 0 gives neither. printDoc is not tested here; the callers do that.
KLDocTarget KLDocFicheIndiRedac::addParagrapheTab(
    KLDocTarget container, const QString &align, bool modeTbl, int modeList, bool keepNext)
{
    KLDocImpression *doc = printDoc();
    KLDocTarget paragraph = doc->addParagrapheTo(container, align, modeTbl, modeList, keepNext, m_tabSize);
    if (m_tabSize != 0)
        doc->addText(QStringLiteral("\t"), paragraph, QString());
    return paragraph;
}

// On the card the returned paragraph goes on to receive the items, so the caller must keep it as
// the current one.
KLDocTarget KLDocFicheIndiRedac::openBlocPersonne(KLDocTarget container, const QString &heading)
{
    KLDocTarget paragraph = addParagrapheTab(
        container, m_modeLivre ? KLDocImpression::kAlignBoth : KLDocImpression::kAlignLeft, false, 0, true);
    printDoc()->addText(heading, paragraph, 0, QString(), txtSizeNormal(), true, false, false);
    return paragraph;
}

// Returns the paragraph the next text must go into: the same one after a line break on the card, a
// new list paragraph in the book. The card needs a current paragraph, so the heading has to be
// opened before the first call.
KLDocTarget KLDocFicheIndiRedac::itemParagraph(
    KLDocTarget container, KLDocTarget current, const QString &align)
{
    KLDocImpression *doc = printDoc();
    if (!m_modeLivre) {
        doc->addLineBreakTo(current);
        return current;
    }
    return doc->addParagrapheTo(container, align, false, 1, false, m_tabSize);
}

KLDocTarget KLDocFicheIndiRedac::addEventsMineurs(KLIndividu &person, KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !document)
        return nullptr;
    const QList<qint64> events = person.orderedEventsIndiUnions(true);
    if (events.isEmpty())
        return nullptr;
    const QString prenom = person.strPrenomUsuel();
    const bool donneesPrivees = modele().donneesPrivees();
    // The heading comes with the first event written: a text file cannot
    // take back a heading left without events.
    // (The text back end answers null targets: a flag tells.)
    KLDocTarget heading = nullptr;
    bool opened = false;
    for (const qint64 eventID : events) {
        KLEvenement event(eventID, document);
        // The stored test comes first, since the other two read the record. A private event is
        // dropped here, before the heading opens, so a person with nothing but private events gets
        // no heading when the model hides them.
        if (!event.isStored() || !event.isMinorEvent() || (event.prive() && !donneesPrivees))
            continue;
        if (!opened) {
            heading = openBlocPersonne(
                container, elision(headingText("KLLOC_DOC_AUTRES_EVENTS"), prenom, false).arg(prenom));
            opened = true;
        }
        // The heading is passed each time, in both modes. The card adds its lines to that
        // paragraph, while the book uses it just to find the container for a new one.
        addInfosEvent(event, heading);
    }
    if (!opened)
        return nullptr;
    return addClosingParagraph(container);
}

KLDocTarget KLDocFicheIndiRedac::addAutresInfos(KLIndividu &person, KLDocTarget container)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !document)
        return nullptr;
    const KLModeleFiche &m = modele();
    const QString prenom = person.strPrenomUsuel();
    // The heading comes with the first item written: a text file cannot
    // take back a heading left without items.
    // (The text back end answers null targets: a flag tells.)
    bool opened = false;
    KLDocTarget current = nullptr;
    const QString pronoun = pronom(person);
    // All the sections below write through this helper, so whichever comes first opens the
    // heading. It leaves current on the paragraph just written, which the footnote of the number
    // relies on.
    const auto item = [&](const QString &text, const QString &align = KLDocImpression::kAlignLeft) {
        if (!opened) {
            current = openBlocPersonne(container, headingText("KLLOC_DOC_AUTRES_INFOS").arg(prenom));
            opened = true;
        }
        current = itemParagraph(container, current, align);
        doc->addText(text, current, 0, QString(), txtSizeNormal(), false, false, false);
    };

    if (m_modeLivre && m.withNumeros() && !person.strSosa().isEmpty()) {
        // The ascendance book of the file's root numbers persons as the
        // file does; any other book has its own numbers, so the sentence
        // says that it gives the file's.
        const bool memesNumeros = m.typeFiche() == 4 && idIndi() == document->deCujusID();
        item(docText(memesNumeros ? "KLLOC_DOC_SOSA_REDAC" : "KLLOC_DOC_SOSA_FICHIER_REDAC")
                 .arg(pronoun, person.strSosa()),
            KLDocImpression::kAlignBoth);
        // The note attaches to current, so it must come right after the item with the number. It
        // is written for the first numbered person and then switched off; contentDoc switches it
        // on again for the next run. If the root person is not stored, the name in the note is
        // left empty.
        if (m_firstSosa) {
            const KLIndividu racine(document->deCujusID(), document);
            doc->addFootnote(argsElided(docText("KLLOC_DOC_SOSA_NOTE"),
                                 { racine.isStored() ? strRedacNomPrenoms(racine) : QString() }),
                current, true);
            m_firstSosa = false;
        }
    }
    if (m.withProfession() && !person.profession().isEmpty())
        item(docText("KLLOC_DOC_PROFESSION").arg(person.profession()));
    if (m.withTitre() && !person.titre().isEmpty())
        item(docText("KLLOC_DOC_TITRE").arg(person.titre()));
    if (m.withSignature()) {
        const qint64 defaut
            = KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsDefaultSignature"));
        // The book mentions the signature just when it differs from the default in the
        // preferences, while the card always states it. With a default of 0 and a person at 0, the
        // book is silent and the card writes the "PEUTETRE" sentence, which serves for any value
        // other than 1 and 2.
        if (!m_modeLivre || person.signature() != defaut) {
            const char *key = person.signature() == 2 ? "KLLOC_DOC_SIGNE_NON_REDAC"
                : person.signature() == 1             ? "KLLOC_DOC_SIGNE_OUI_REDAC"
                                                      : "KLLOC_DOC_SIGNE_PEUTETRE_REDAC";
            item(docText(key).arg(pronoun), KLDocImpression::kAlignBoth);
        }
    }
    // The labels are independent, so one person can get several lines. The last two are left out
    // of the book.
    if (m.withEtiquettes()) {
        if (person.sansPosterite())
            item(docText("KLLOC_DOC_INDIVIDU_SANS_ENFANT").arg(pronoun));
        if (person.sansAlliance())
            item(docText("KLLOC_DOC_INDIVIDU_SANS_UNION").arg(pronoun));
        if (person.secondaire() && !m_modeLivre)
            item(docText("KLLOC_DOC_INDIVIDU_SECONDAIRE").arg(pronoun));
        if (person.confidentiel() && !m_modeLivre)
            item(docText("KLLOC_DOC_INDIVIDU_CONFIDENTIEL"));
    }
    if (m.withRubriquesPerso()) {
        for (const KLPrefsChampUtilisateur &champ :
            KLRequeteAdresses(document).loadChampsUtilisateurTexte(true)) {
            // The order number serves as an index into the person's fields, so anything outside 0
            // to kNombreChamps - 1 is skipped before champ is called.
            if (champ.numOrdre() < 0 || champ.numOrdre() >= KLIndividu::kNombreChamps)
                continue;
            const QString valeur = person.champ(champ.numOrdre());
            // An empty field gives no line, and so does not open the heading by itself.
            if (!valeur.isEmpty())
                item(docText("KLLOC_DOC_FORMAT_EVT_COMPACT").arg(champ.intitule(), valeur));
        }
    }

    // The flag decides, not current, which can be null even after text was written.
    if (!opened)
        return nullptr;
    return addClosingParagraph(container);
}
