#pragma once

#include <QList>
#include <QString>

class MyDocument;

// One record that uses a media, as the media dictionary lists it: the kind
// of the record (its localised text) and its name. The record itself is
// kept as its kind and identifier.
class KLInfoElementMedia
{
public:
    enum class Kind { None, Evenement, Individu, Lieu, Nom, Prenom, Source, Union, Profession };

    KLInfoElementMedia() = default;
    // Loads the record of that kind and fills the texts; Kind::None (or a
    // record that cannot be loaded) leaves everything empty.
    KLInfoElementMedia(Kind kind, qint64 codeID, MyDocument *document);

    const QString &type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    const QString &proprioName() const { return m_proprioName; }
    void setProprioName(const QString &name) { m_proprioName = name; }
    Kind kind() const { return m_kind; }
    qint64 elementCodeID() const { return m_codeID; }

    // The uses of a media: one per link of the media whose owner is a
    // record of the eight kinds, in link order (two links to one record,
    // two uses). Owners below 0 (records still being entered) and owners
    // that no table holds give none. One query finds the owners' kinds.
    static QList<KLInfoElementMedia> utilisationsOfMedia(MyDocument *document, qint64 codeIDMedia);
    // The kind of the table that holds that identifier, None for none.
    static Kind kindOfCodeID(MyDocument *document, qint64 codeID);

private:
    Kind m_kind = Kind::None;
    qint64 m_codeID = 0;
    QString m_type;
    QString m_proprioName;
};
