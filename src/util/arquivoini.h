#pragma once

#include <QString>
#include <QStringList>

// A Windows-style INI file: "[Section]" lines and "Key=Value" lines. Section and key names
// are matched without regard to letter case and surrounding blanks; a value is the text after
// the first "=", trimmed of surrounding blanks. The file is read anew on every call, a
// missing file reads as the defaults, and writing creates it (Windows-1252, CR LF), keeping
// every other line as it was.
class TArquivoIni
{
public:
    explicit TArquivoIni(QString caminho);

    const QString &Caminho() const { return vlCaminho; }

    QString LerTexto(const QString &secao, const QString &chave, const QString &padrao) const;
    // A decimal or hexadecimal ("$1F", "0x1F") integer; the default for anything else.
    int LerInteiro(const QString &secao, const QString &chave, int padrao) const;

    // Raise ErroVexo when the file cannot be written.
    void GravarTexto(const QString &secao, const QString &chave, const QString &valor) const;
    void GravarInteiro(const QString &secao, const QString &chave, int valor) const;

private:
    QStringList lerLinhas() const;

    QString vlCaminho;
};
