#pragma once

// Counts the announcements of a change of one document's family file
// (KLDatabaseHasChanged naming its URL) while it lives.

#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

class KLChangeNotices
{
public:
    explicit KLChangeNotices(MyDocument &document)
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this, &document](const KLNotification &n) {
                if (n.documentURL() == document.fileURL())
                    ++count;
            }))
    {
    }
    ~KLChangeNotices() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    KLChangeNotices(const KLChangeNotices &) = delete;
    KLChangeNotices &operator=(const KLChangeNotices &) = delete;

    int count = 0;

private:
    KLNotificationCenter::Token m_token;
};
