// The footnotes of an event in the narrative documents: its cause and note,
// the persons cited in it and its sources.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

} // namespace

// Writes the footnotes in a fixed order: cause, note, persons cited, sources. m_prevSourceFootnote
// lives on between calls, so that two events in a row can share a source by "ibidem".
void KLDocFicheIndiRedac::addEventFootnotes(KLEvenement *event, KLDocTarget paragraph)
{
    KLDocImpression *doc = printDoc();
    MyDocument *document = mMainDocument();
    if (!doc || !document || !event || event->codeID() == 0)
        return;
    const KLModeleFiche &m = modele();
    if (event->prive() && !m.donneesPrivees())
        return;
    // Tells addFootnote which footnote is the first of this event; the lambda clears it after one
    // use, so the notes must go through it.
    bool firstNote = true;
    const auto footnote = [&](const QString &text) {
        doc->addFootnote(text, paragraph, firstNote);
        firstNote = false;
    };

    if (m.withNotesEvents()) {
        if (!event->cause().isEmpty()) {
            footnote(docText("KLLOC_DOC_CAUSE").arg(event->cause()));
            // A footnote that is not a source breaks the chain, since "ibidem" refers to the
            // footnote just before.
            m_prevSourceFootnote = 0;
        }
        if (event->hasNote()) {
            const KLNote &note = event->note();
            if (m.donneesPrivees() || !note.notePrivee()) {
                footnote(docText("KLLOC_DOC_NOTE").arg(note.note()));
                m_prevSourceFootnote = 0;
            }
        }
    }

    if (m.withTemoins()) {
        QList<KLLienIndividu> liens;
        // The participle agrees in the feminine only when all the persons cited are women. Two
        // women give KLLOC_DOC_SONT_CITEES; a woman with a man, or with someone of unknown sex,
        // gives KLLOC_DOC_SONT_CITES.
        bool toutesFemmes = true;
        for (const qint64 lienID : KLRequeteLiens(document).arrayCodeIDLiensIndis(event->codeID())) {
            KLLienIndividu lien(lienID, document);
            if (!lien.isStored())
                continue;
            if (KLIndividu(lien.xrefDestination(), document).sexe() != KLIndividu::kSexeFeminin)
                toutesFemmes = false;
            liens.append(std::move(lien));
        }
        if (!liens.isEmpty()) {
            const char *key = liens.size() == 1
                ? (toutesFemmes ? "KLLOC_DOC_EST_CITEE" : "KLLOC_DOC_EST_CITE")
                : (toutesFemmes ? "KLLOC_DOC_SONT_CITEES" : "KLLOC_DOC_SONT_CITES");
            QString text = docText(key);
            for (qsizetype i = 0; i < liens.size(); ++i) {
                const KLLienIndividu &lien = liens.at(i);
                // Gives "name (type), age, comment", with " - " between persons; age and comment
                // are left out when empty.
                text += (i == 0 ? QStringLiteral(" ") : QStringLiteral(" - ")) + lien.bStrNomPrenoms()
                    + QStringLiteral(" (") + lien.strType() + u')';
                if (const QString age = strAgeActe(lien.age()); !age.isEmpty())
                    text += QStringLiteral(", ") + age;
                if (!lien.commentaire().isEmpty())
                    text += QStringLiteral(", ") + lien.commentaire();
            }
            footnote(text);
            m_prevSourceFootnote = 0;
        }
    }

    if (m.withSources()) {
        // Only the citations the document prints are counted and labelled:
        // a private source left out leaves no empty "Source:" behind.
        QList<QPair<qint64, QString>> citations; // source, its text
        for (const qint64 lienID : KLRequeteSources(document).arrayCodeIDLiensSources(event->codeID())) {
            const QString text = strSource(lienID);
            if (!text.isEmpty())
                citations.append({ KLLienSource(lienID, document).xrefSource(), text });
        }
        if (citations.size() == 1) {
            const qint64 source = citations.first().first;
            // If a baptism and then a death cite source 12 alone, the first prints it in full and
            // stores 12, and the second prints "ibidem". The test for a positive id is needed
            // because 0 means that no source precedes.
            footnote(source == m_prevSourceFootnote && source > 0
                    ? docText("KLLOC_DOC_IBIDEM")
                    : docText("KLLOC_DOC_SOURCE").arg(citations.first().second));
            m_prevSourceFootnote = source;
        } else if (citations.size() > 1) {
            QStringList sources;
            for (const auto &citation : std::as_const(citations))
                sources << citation.second;
            footnote(docText("KLLOC_DOC_SOURCE_PL").arg(sources.join(QStringLiteral(" - "))));
            // After several sources in one footnote "ibidem" would be ambiguous, so the next
            // source is written in full.
            m_prevSourceFootnote = 0;
        }
    }
}
