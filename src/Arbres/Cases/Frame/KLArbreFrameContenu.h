#pragma once

#include "Arbres/Cases/KLArbreRevisionMesures.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class KLArbreCaseContenu;
class KLArbreFrameContenuChamp;
class KLArbreFrameContenuPhoto;
class KLKeyedArchive;

// The field list of a text frame of a tree box: its fields by type code, the
// codes of the visible ones from top to bottom, and the photo settings of the
// frame. The list keeps its fields in step with its visible codes, hands its
// box content down to every field, passes the box's font, size, colour and
// alignment changes on, reorders the surname and first-name fields when the
// name order changes, takes another list's style over while keeping the
// user's text overrides, and drops the overrides a format change has made
// obsolete, with undo.
//
// A list is shared (std::shared_ptr) by its box content and its text frame;
// invalidate cuts its links before it is dropped.
class KLArbreFrameContenu
{
public:
    using Champs = QMap<int, std::shared_ptr<KLArbreFrameContenuChamp>>;

    // The class name of a list in archives.
    static const QString kClassName;
    // Visible codes and fields read back from an archive, at most.
    static constexpr int kMaxChamps = 1000;

    // A list of a frame kind: kind 0 (the person frame) starts with the
    // fields 3, 4, 6 and 15, any other kind empty; an empty photo.
    explicit KLArbreFrameContenu(int frameType = 0);
    ~KLArbreFrameContenu();
    KLArbreFrameContenu(const KLArbreFrameContenu &) = delete;
    KLArbreFrameContenu &operator=(const KLArbreFrameContenu &) = delete;

    // A new list of the same kind with a copy of every field, of the visible
    // codes and of the photo, linked to the same box content.
    std::shared_ptr<KLArbreFrameContenu> copy() const;
    // Takes the other list's kind, box content (kept without handing it
    // down to the fields; the photo follows it) and visible codes; fields of codes that stay visible keep
    // their own style and text, new ones get the defaults.
    void clone(const KLArbreFrameContenu &other);
    // Cuts the links of every field, empties the fields, drops the photo and
    // the box content. The visible codes stay.
    void invalidate();

    // --- Archive ---------------------------------------------------------------------
    // The list as an archived object of class kClassName: its fields and its
    // visible codes.
    KLKeyedArchive encodeWithCoder() const;
    // While a scope lives on a thread, a list encoded more than once (a box's
    // content and its frame share theirs) is encoded once and its object
    // handed out again: the lists must not change while it lives.
    class EncodingScope
    {
    public:
        EncodingScope();
        ~EncodingScope();
        EncodingScope(const EncodingScope &) = delete;
        EncodingScope &operator=(const EncodingScope &) = delete;

    private:
        bool m_outermost = false;
    };
    // The list of an archived object: kind 0, the fields and the visible codes
    // it holds (entries of other kinds, out of range or beyond kMaxChamps are
    // left out) and a fresh photo.
    static std::shared_ptr<KLArbreFrameContenu> initWithCoder(const KLKeyedArchive &archive);
    // A debugging text: the attributes of field 3.
    QString description() const;

    // --- Link and recomputation ------------------------------------------------------
    // Stores the link; a box content is handed to every field (which
    // recomputes itself). Clearing it leaves the fields' links. The photo's
    // link, which does not own the content, always follows the list's.
    void setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu);
    const std::shared_ptr<KLArbreCaseContenu> &caseContenu() const { return m_caseContenu; }
    void updateCalculatedAttributes();
    void changePolice();
    void changeTailleRelativePolice();
    void changeCouleurPolice();
    void changeAlignement();

    // --- Access ------------------------------------------------------------------------
    std::shared_ptr<KLArbreFrameContenuChamp> champWithType(int code) const;
    // The field of the visible code at a position; none outside the list or
    // when the code has no field.
    std::shared_ptr<KLArbreFrameContenuChamp> champAtIndex(qsizetype index) const;
    qsizetype nombreChamps() const { return m_arrChampsVisibles.size(); }
    const Champs &dicChamps() const { return m_dicChamps; }
    void setDicChamps(const Champs &champs)
    {
        KLArbreRevisionMesures::avance();
        m_dicChamps = champs;
        m_visibles.reset();
    }
    const QList<int> &arrChampsVisibles() const { return m_arrChampsVisibles; }
    void setArrChampsVisibles(const QList<int> &codes)
    {
        KLArbreRevisionMesures::avance();
        m_arrChampsVisibles = codes;
        m_visibles.reset();
    }
    // Replaces the visible codes without touching the fields.
    void setArrChamps(const QList<int> &codes) { setArrChampsVisibles(codes); }
    // The fields of the visible codes in their order (none where a code has
    // no field), kept until the codes or the fields change.
    const QList<std::shared_ptr<KLArbreFrameContenuChamp>> &champsVisibles() const;
    int frameType() const { return m_frameType; }
    void setFrameType(int frameType)
    {
        KLArbreRevisionMesures::avance();
        m_frameType = frameType;
    }
    const std::shared_ptr<KLArbreFrameContenuPhoto> &contenuPhoto() const { return m_contenuPhoto; }
    void setContenuPhoto(const std::shared_ptr<KLArbreFrameContenuPhoto> &photo)
    {
        KLArbreRevisionMesures::avance();
        m_contenuPhoto = photo;
    }

    // --- Changes -----------------------------------------------------------------------
    // The visible codes become the given ones; the fields of codes that stay
    // are kept, new codes get new fields with the defaults, the others go.
    void changeAndOrderChampsWithArray(const QList<int> &codes);
    // Takes the other list's visible codes and the style of its fields; a field
    // the user has typed over keeps its text.
    void changeContenusFrameFromContenuFrame(const KLArbreFrameContenu &other);
    // Takes the attributes of the other list's fields and its visible codes.
    void changeContenu(const KLArbreFrameContenu &other);
    // Reorders the surname and first-name fields: 0 surname first, any other
    // value first names first.
    void changeOrdreNomPrenoms(int ordre);
    // A text format of the box content has changed: the overrides it makes
    // obsolete are dropped, each with an undo on the tree's undo manager.
    void formatChanged(int code);
    // Sets one attribute on the fields of the listed codes.
    void changeAttribut(const QString &name, const QVariant &value, const QList<int> &codes);

    // Positions of the first surname (3 or 1), first names (4 or 152) and
    // combined (5 or 2) code; -1 when there is none.
    qsizetype indexOfFirstChampNom() const;
    qsizetype indexOfFirstChampPrenoms() const;
    qsizetype indexOfFirstChampNomPrenoms() const;

    // The field codes a format code makes obsolete when typed over.
    static QList<int> champsAffectesParFormat(int code);

private:
    void initChamps();
    // A new field with the defaults, of a code, linked to the list's content.
    std::shared_ptr<KLArbreFrameContenuChamp> nouveauChamp(int code) const;
    // A plain field of a code with the style of another field (the defaults
    // when there is none), linked to the list's content.
    std::shared_ptr<KLArbreFrameContenuChamp> champAvecStyle(int code, int codeStyle) const;

    int m_frameType = 0;
    QList<int> m_arrChampsVisibles;
    // The fields of the visible codes, made on first use after a change.
    mutable std::optional<QList<std::shared_ptr<KLArbreFrameContenuChamp>>> m_visibles;
    Champs m_dicChamps;
    std::shared_ptr<KLArbreCaseContenu> m_caseContenu;
    std::shared_ptr<KLArbreFrameContenuPhoto> m_contenuPhoto;
};
