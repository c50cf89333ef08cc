#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

#include <QStringList>

// The pages as pictures, one file per page: the name chosen with "-1", "-2"... before its
// extension.
class TExportadorImagens : public IExportadorRelatorio
{
public:
    enum class Formato { Png, Jpeg };
    explicit TExportadorImagens(Formato formato) : vlFormato(formato) {}

    QString Titulo() const override;
    QString Filtro() const override;
    QString Extensao() const override;
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

    // The files of the last export, in page order.
    const QStringList &Arquivos() const { return vlArquivos; }
    // 150 dots per inch: sharp on screen, small enough to send.
    static constexpr int Resolucao = 150;

private:
    Formato vlFormato;
    QStringList vlArquivos;
};
