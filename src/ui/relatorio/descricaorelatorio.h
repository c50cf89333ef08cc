#pragma once

#include "ui/relatorio/formatopagina.h"
#include "ui/relatorio/linharelatorio.h"
#include "ui/relatorio/secaorelatorio.h"

#include <QHash>
#include <QList>
#include <QString>

class RowSet;

// What a report prints, apart from its data. Every page carries the common header (a logo, the
// product line and the report's title, centred) and the common footer ("Data:" with the moment
// the report was prepared, "Pág:", the maker's web address; "Módulo:", "Versão:" and
// "Usuário:" from the variables vModulo, vVersao and vUsuario). The first page carries the
// header lines, with the values of the first row of the data set `dadosCabecalho`; then the
// sections follow one another, and the summary lines (a signature block) close the report.
//
// Variables are plain texts: a value is printed as it is, quotes and brackets included.
class TDescricaoRelatorio
{
public:
    // The name a report project knows it by.
    QString nome;
    QString titulo;
    QString linhaProduto = QStringLiteral("Vexo WMS - Grupo Vexo");
    QString enderecoWeb = QStringLiteral("https://www.vexowms.com.br");
    TFormatoPagina pagina;
    QString dadosCabecalho;
    QList<TLinhaRelatorio> cabecalho;
    QList<TSecaoRelatorio> secoes;
    QList<TLinhaRelatorio> resumo;

    void DefinirVariavel(const QString &nome, const QString &valor) { vlVariaveis.insert(nome, valor); }
    // Empty for a variable never set.
    QString Variavel(const QString &nome) const { return vlVariaveis.value(nome); }
    // vDrillDown "1": foldable groups start unfolded; anything else, folded.
    bool GruposAbertos() const { return Variavel(QStringLiteral("vDrillDown")) == QLatin1String("1"); }

    // The text with each "[name]" replaced by the variable of that name or else by the column of
    // that name in the row given, in the column's display format. In one pass: a value put in is
    // never read again. A bracket that names neither stays as it is.
    QString Expandir(const QString &texto, const RowSet *linhas = nullptr, int linha = -1) const;

private:
    QHash<QString, QString> vlVariaveis;
};
