#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"
#include "Synchronisation/KLSynchroVolumeInfos.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class KLSynchronisation;
class KLUserDefaults;
class KLVolumeMountWatcher;

// The synchronisation window of one family file, as the service shows it:
// made by the installed maker, opened modal, ended by the service when a
// pass starts or by its own cancel.
class KLSynchronisationWindow : public KLDocumentWindowHandle
{
};

class KLSynchronisationWindowMaker : public KLWindowMakerSlot<KLSynchronisationWindowMaker>
{
public:
    // ended runs once when the window ends (its cancel, or the service's).
    virtual std::unique_ptr<KLSynchronisationWindow> make(
        KLSynchronisation &service, const QString &pathFile, std::function<void()> ended)
        = 0;
};

// What the synchronisation window shows and decides, without a widget: the
// rows of the peers and the volumes, the selected one's description asked
// and compared with the local file and the last synchronisation, the
// direction state, and the launch of the pass.
class KLSynchronisationFenetre : public QObject
{
    Q_OBJECT
public:
    // The codes of the rows that are no peer or volume.
    enum Code {
        kEntree = -1,
        kTeteServeurs = 0,
        kAucunServeur = 1,
        kFinServeurs = 2,
        kTeteVolumes = 3,
        kAucunVolume = 4,
        kFichierSurDisque = 5,
    };
    // The direction state.
    enum Etat {
        kAucunSens = 0,
        kEnvoyer = 1,
        kRecevoir = 2,
        kChoisir = 3,
    };
    struct Ligne {
        int code = kEntree;
        KLSynchroVolumeInfos infos;
    };
    enum Lancement {
        kRien,
        kAlerteSens,
        kLance,
    };

    KLSynchronisationFenetre(KLSynchronisation &service, KLUserDefaults &defaults, const QString &pathFile);
    ~KLSynchronisationFenetre() override;

    // Tells the service the local file, describes it and loads the lists.
    void setUp();
    // Follows the service and the volumes no more (the window's end).
    void stop();

    const QList<Ligne> &lignes() const { return m_lignes; }
    QString texteLigne(int row) const;
    bool isGroupRow(int row) const;
    bool isMessageRow(int row) const;
    bool isSelectable(int row) const;
    // -1: none.
    int selection() const { return m_selection; }
    // Selects an entry (anything else: no selection) and asks for its
    // description; a disk answers before this returns.
    void select(int row);
    // The lists rebuilt; the selected entry stays selected when still there.
    void loadListes();
    void receiveDescription(const QVariantMap &userInfo);
    // The direction buttons: kEnvoyer or kRecevoir.
    void changeSens(int etat);
    // The launch: nothing without a selection, the direction alert in state 3.
    Lancement lance();

    bool fileOnExternalDisk() const { return m_fileOnExternalDisk; }
    QString nomLocal() const { return m_nomLocal; }
    QString nomDistant() const { return m_nomDistant; }
    QString descriptionLocal() const { return m_descriptionLocal; }
    QString descriptionDistant() const { return m_descriptionDistant; }
    bool attenteDescription() const { return m_attente; }
    bool envoyerActif() const { return m_envoyerActif; }
    bool recevoirActif() const { return m_recevoirActif; }
    bool synchroniserActif() const { return m_synchroniserActif; }
    int etatBoutons() const { return m_etatBoutons; }
    QString titreSynchroniser() const;

    // The description text of a description or an answer.
    QString descriptionStrForDico(const QVariantMap &dico) const;

signals:
    // The rows changed (the selection with them).
    void listesChanged();
    // A field, a button or the selection changed.
    void changed();

private:
    QString localServiceName() const;
    void aucuneSelection();
    void boutons(bool envoyer, bool recevoir, bool synchroniser);
    QString baseName() const;

    KLSynchronisation &m_service;
    KLUserDefaults &m_defaults;
    QString m_pathFile;
    bool m_fileOnExternalDisk = false;
    double m_timeIntervalModifFichierEnCours = 0;
    QList<Ligne> m_lignes;
    int m_selection = -1;
    QString m_nomLocal;
    QString m_nomDistant;
    QString m_descriptionLocal;
    QString m_descriptionDistant;
    bool m_attente = false;
    bool m_envoyerActif = false;
    bool m_recevoirActif = false;
    bool m_synchroniserActif = false;
    int m_etatBoutons = kAucunSens;
    std::unique_ptr<KLVolumeMountWatcher> m_mountWatcher;
};
