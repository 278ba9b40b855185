#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Synchronisation/KLSynchronisationFenetre.h"

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

// The synchronisation window of one family file ("KLSynchronisation"): the
// peers and the external disks in one list, the local file's side and the
// selected one's, the two direction buttons and the launch. The service
// opens it modal; Cancel, Escape or the title bar's close end it, as the
// start of a pass does.
class KLSynchronisationWindowController : public KLWindowController
{
    Q_OBJECT
public:
    static constexpr int kLargeur = 676;

    KLSynchronisationWindowController(
        KLSynchronisation &service, const QString &pathFile, std::function<void()> ended);
    ~KLSynchronisationWindowController() override;

    KLSynchronisationFenetre &etat() { return m_etat; }
    QListWidget *tableViewServer() const { return m_table; }
    QLabel *textFieldNomLocal() const { return m_nomLocal; }
    QLabel *textFieldNomDistant() const { return m_nomDistant; }
    QLabel *textFieldDescriptionLocal() const { return m_descriptionLocal; }
    QLabel *textFieldDescriptionDistant() const { return m_descriptionDistant; }
    QToolButton *btnEnvoyer() const { return m_btnEnvoyer; }
    QToolButton *btnRecevoir() const { return m_btnRecevoir; }
    QPushButton *btnSynchroniser() const { return m_btnSynchroniser; }
    QPushButton *btnAnnuler() const { return m_btnAnnuler; }
    QProgressBar *progressAttenteDescription() const { return m_progress; }

    // The cancel action.
    void cancelModalWindow();
    // The list view goes (the window's end).
    void masqueVueListeServer();

    class Maker : public KLSynchronisationWindowMaker
    {
    public:
        std::unique_ptr<KLSynchronisationWindow> make(
            KLSynchronisation &service, const QString &pathFile, std::function<void()> ended) override;
    };

protected:
    void invalidate() override { m_etat.stop(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reloadTable();
    void refresh();
    void processusSynchronisation();

    KLSynchronisationFenetre m_etat;
    std::function<void()> m_ended;
    QWidget *m_vueListe = nullptr;
    QListWidget *m_table = nullptr;
    QLabel *m_nomLocal = nullptr;
    QLabel *m_nomDistant = nullptr;
    QLabel *m_descriptionLocal = nullptr;
    QLabel *m_descriptionDistant = nullptr;
    QToolButton *m_btnEnvoyer = nullptr;
    QToolButton *m_btnRecevoir = nullptr;
    QPushButton *m_btnSynchroniser = nullptr;
    QPushButton *m_btnAnnuler = nullptr;
    QProgressBar *m_progress = nullptr;
    bool m_reloading = false;
    bool m_ending = false;
};
