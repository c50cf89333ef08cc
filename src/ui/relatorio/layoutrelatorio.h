#pragma once

#include "data/rowset.h"
#include "ui/relatorio/bandasecao.h"
#include "ui/relatorio/descricaorelatorio.h"
#include "ui/relatorio/paginarelatorio.h"

#include <QDateTime>
#include <QList>

class TDadosRelatorio;

// A report ready to be shown: a description with its data sets, the group instances found in
// the rows and their fold state, and the pages laid out from them. Every page carries the
// common header and footer, and the column header of the section it goes on with; a band that
// does not fit in what is left of a page opens the next one, and a group header never stays
// alone at the bottom of a page. Folding or unfolding a group lays the pages out again.
class TLayoutRelatorio
{
public:
    // Checks that the data sets and columns the description names are there (ErroVexo naming
    // what is missing) and takes the rows of each section in print order. Foldable groups start
    // unfolded when vDrillDown is "1", folded otherwise. `momento` is the "Data:" of the footer.
    TLayoutRelatorio(TDescricaoRelatorio descricao, const TDadosRelatorio &dados,
                     QDateTime momento = QDateTime::currentDateTime());

    const TDescricaoRelatorio &Descricao() const { return vlDescricao; }
    const QDateTime &Momento() const { return vlMomento; }

    int QuantidadeSecoes() const { return int(vlSecoes.size()); }
    // The section's rows in print order, and its bands.
    const RowSet &Linhas(int secao) const { return vlSecoes.at(secao).linhas; }
    const QList<TBandaSecao> &Bandas(int secao) const { return vlSecoes.at(secao).bandas; }
    // The first row of the header data set; none when the report has no header lines or the
    // data set no row.
    const RowSet *LinhasCabecalho() const { return vlCabecalho.QuantidadeLinhas() > 0 ? &vlCabecalho : nullptr; }

    // Group instances, numbered in print order over all sections.
    int QuantidadeGrupos() const { return int(vlGrupos.size()); }
    bool Dobravel(int grupo) const { return vlGrupos.at(grupo).dobravel; }
    bool Dobrado(int grupo) const { return vlGrupos.at(grupo).dobrado; }
    // Only a foldable group folds; the pages are laid out again when next asked for.
    void DefinirDobrado(int grupo, bool dobrado);
    void AlternarGrupo(int grupo) { DefinirDobrado(grupo, !Dobrado(grupo)); }

    const QList<TPaginaRelatorio> &Paginas() const;

    // The text of a field in a row of a section's rows (or the header's), and its style after
    // the section's rules (none for the header lines: secao -1).
    QString TextoCampo(const TCampoRelatorio &campo, const RowSet *linhas, int linha) const;
    TEstiloTexto EstiloCampo(int secao, const TCampoRelatorio &campo, const RowSet *linhas, int linha) const;
    // The sum of a detail field's column over rows primeira to ultima of a section, in the
    // field's format (whole numbers without one are shown whole).
    QString SomaCampo(int secao, const TCampoRelatorio &campo, int primeira, int ultima) const;

private:
    struct Secao
    {
        RowSet linhas;
        QList<TBandaSecao> bandas;
    };
    struct Grupo
    {
        bool dobravel = false;
        bool dobrado = false;
    };

    QList<TPaginaRelatorio> paginar() const;

    TDescricaoRelatorio vlDescricao;
    QDateTime vlMomento;
    RowSet vlCabecalho;
    QList<Secao> vlSecoes;
    QList<Grupo> vlGrupos;
    mutable QList<TPaginaRelatorio> vlPaginas;
    mutable bool vlPaginado = false;
};
