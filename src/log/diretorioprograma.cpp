/*
 * Resolves the program directory, which is either the override set by DefinirDiretorioPrograma or
 * the executable's directory. Both come back in forward slashes ending in "/", so callers build
 * paths by plain concatenation. ArquivoDoPrograma and LocalizarProjetoRelatorio look files up from
 * such a directory.
 */
#include "log/diretorioprograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &diretorioDefinido()
{
    // A function-local static holds the override; empty means none is set.
    static QString diretorio;
    return diretorio;
}

QString comBarra(QString diretorio)
{
    diretorio = QDir::fromNativeSeparators(diretorio);
    if (!diretorio.endsWith(QLatin1Char('/')))
        diretorio += QLatin1Char('/');
    return diretorio;
}
} // namespace

QString DiretorioPrograma()
{
    if (!diretorioDefinido().isEmpty())
        return diretorioDefinido();
    return comBarra(QCoreApplication::applicationDirPath());
}

void DefinirDiretorioPrograma(const QString &diretorio)
{
    // An empty argument clears the override. A relative path is made absolute against the current
    // directory at the moment of the call.
    diretorioDefinido() = diretorio.isEmpty() ? QString() : comBarra(QDir(diretorio).absolutePath());
}

QString ArquivoDoPrograma(const QString &nome)
{
    const QString dir = DiretorioPrograma();
    // Lookup order: the exact name, then a case-sensitive directory listing, then the first listed
    // file that equals the name ignoring case.
    if (QFileInfo::exists(dir + nome))
        return dir + nome;
    const QStringList achados = QDir(dir).entryList({nome}, QDir::Files | QDir::CaseSensitive);
    if (!achados.isEmpty())
        return dir + achados.first();
    for (const QString &arquivo : QDir(dir).entryList(QDir::Files)) {
        if (arquivo.compare(nome, Qt::CaseInsensitive) == 0)
            return dir + arquivo;
    }
    return dir + nome;
}

QString LocalizarProjetoRelatorio(const QString &diretorio)
{
    const QDir dir(QDir::fromNativeSeparators(diretorio));
    const QString nome = QStringLiteral("VexoWMS.rav");
    const QString aoLado = dir.filePath(nome);
    if (QFileInfo(aoLado).isFile())
        return aoLado;
    // Example: from "/w/src/app/bin", cleanPath collapses the three ".." to
    // "/w/Comum/VexoWMS.rav".
    const QString comum = QDir::cleanPath(dir.filePath(QStringLiteral("../../../Comum/") + nome));
    if (QFileInfo(comum).isFile())
        return comum;
    return {};
}
