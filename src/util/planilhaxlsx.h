#pragma once

#include "log/padrao.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

// One cell of a worksheet: its value with its type, and how it looks. The value decides what
// the spreadsheet holds: text, an integer, a decimal number, a date, a date and time, a time of
// day, or nothing (a null or invalid value, an empty text).
struct TCelulaXlsx {
    TCelulaXlsx() = default;
    TCelulaXlsx(const QVariant &valor) : Valor(valor) {}
    TCelulaXlsx(const QString &texto) : Valor(texto) {}
    TCelulaXlsx(const char *textoUtf8) : Valor(QString::fromUtf8(textoUtf8)) {}
    TCelulaXlsx(int inteiro) : Valor(inteiro) {}
    TCelulaXlsx(qint64 inteiro) : Valor(inteiro) {}
    TCelulaXlsx(double numero) : Valor(numero) {}
    TCelulaXlsx(const QDate &data) : Valor(data) {}
    TCelulaXlsx(const QDateTime &momento) : Valor(momento) {}
    TCelulaXlsx(const QTime &hora) : Valor(hora) {}

    QVariant Valor;
    // The spreadsheet's number format ("0.00", "#,##0", "dd/mm/yy"). Empty: integers in full,
    // decimals as the spreadsheet shows them, dates "dd/mm/yyyy", moments "dd/mm/yyyy hh:mm:ss",
    // times "hh:mm:ss".
    QString Formato;
    // An invalid colour: no background.
    QColor Fundo;
    bool Negrito = false;
};

// A workbook of one worksheet written as an .xlsx file: a caption row in bold (kept in view
// while the rows scroll), then the rows in the order they were added. A column is as wide as
// set, or as its longest text (within limits) when not set.
class TPlanilhaXlsx : public TPadrao<TPlanilhaXlsx>
{
public:
    // The longest worksheet name spreadsheet programs accept.
    static constexpr int TamanhoMaximoNome = 31;

    explicit TPlanilhaXlsx(const QString &nomePlanilha = QString());

    const QString &NomePlanilha() const { return vlNome; }

    void DefinirTitulos(const QStringList &titulos) { vlTitulos = titulos; }
    // Width of a column (from 0) in characters of the standard font.
    void DefinirLargura(int coluna, double largura);
    void AdicionarLinha(const QList<TCelulaXlsx> &celulas) { vlLinhas.append(celulas); }
    qsizetype QuantidadeLinhas() const { return vlLinhas.size(); }

    // Writes the file, replacing one that is there. Raises ErroVexo with the reason when the file
    // cannot be written; a file that was there stays as it was.
    void Gravar(const QString &caminho) const;

    // A worksheet name spreadsheet programs accept: the characters [ ] : * ? / \ become "-",
    // no apostrophe at either end, at most 31 characters; "Planilha1" when nothing is left.
    static QString NomeValido(const QString &nome);

private:
    QString vlNome;
    QStringList vlTitulos;
    QList<QList<TCelulaXlsx>> vlLinhas;
    QList<double> vlLarguras;
};
