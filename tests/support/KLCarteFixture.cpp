#include "support/KLCarteFixture.h"

bool KLCarteFixture::write(const QString &)
{
    return false;
}

KLScopedCarte::KLScopedCarte()
{
    KLCarteFixture::write(path());
    m_database = std::make_shared<KLCarteDatabase>(path());
    m_previous = KLCarteDatabase::setShared(m_database);
}
KLScopedCarte::~KLScopedCarte()
{
    KLCarteDatabase::setShared(m_previous);
}
QString KLScopedCarte::path() const
{
    return m_dir.filePath(QString::fromLatin1(KLCarteDatabase::fileName));
}
