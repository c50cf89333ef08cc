/*
 * Reads parameters from tbParametro through TdmParametro statements. PegarParametro fetches one
 * value, and ExigirParametros checks a list of names in a single query. Both report a missing name
 * through naoEncontrado, which logs the message and raises it.
 */
#include "access/parametro.h"

#include "access/dmparametro.h"
#include "data/dmprincipal.h"
#include "log/errovexo.h"

void TParametro::naoEncontrado(const QString &nome)
{
    const QString mensagem = QStringLiteral("Parâmetro \"%1\" não encontrado!").arg(nome);
    LogError(QStringLiteral("[TParametro] ") + mensagem);
    LancarRegistrado(ErroVexo(mensagem));
}

QString TParametro::PegarParametro(const QString &pNome)
{
    TConsulta consulta = TdmParametro::qryPegarParametro();
    consulta.Param(QStringLiteral("pNmParametro"), pNome);
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    if (linhas.Vazio())
        naoEncontrado(pNome);
    // Only the first row is read if several rows share the name.
    return linhas.Texto(0, QStringLiteral("vlParametro"));
}

void TParametro::ExigirParametros(const QStringList &nomes)
{
    if (nomes.isEmpty())
        return;
    // The statement is built for exactly this many names, with one placeholder per name: pNome0,
    // pNome1 and so on.
    TConsulta consulta = TdmParametro::qryExistentes(int(nomes.size()));
    for (int i = 0; i < nomes.size(); ++i)
        consulta.Param(QStringLiteral("pNome%1").arg(i), nomes.at(i));
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    QStringList existentes;
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        existentes << linhas.Texto(i, QStringLiteral("nmParametro"));
    for (const QString &nome : nomes) {
        // Each requested name is compared case-sensitively with the names the query returned; the
        // first absent one raises, so later names are not checked.
        if (!existentes.contains(nome))
            naoEncontrado(nome);
    }
}
