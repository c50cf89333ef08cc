#pragma once

// Support of the report engine tests: orders of three routes with their description (a
// foldable group per route with its sums, a rule, a total), and the PDF read back as text.

#include "data/rowset.h"
#include "ui/relatorio/descricaorelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QStringList>

namespace apoio {

inline ColunaRowSet coluna(const char *nome, QMetaType::Type tipo)
{
    return {QString::fromLatin1(nome), QMetaType(tipo), QString::fromLatin1(nome)};
}

const QStringList rotas{QStringLiteral("Norte"), QStringLiteral("Sul"), QStringLiteral("Oeste")};

// porRota orders on each of the three routes; order n of a route weighs n kg and carries n
// volumes, and the truck of route 2 holds 10 kg (orders above that are over its capacity).
inline RowSet SaidasPorRota(int porRota)
{
    RowSet linhas;
    linhas.AdicionarColuna(coluna("cdRota", QMetaType::Int));
    linhas.AdicionarColuna(coluna("nmRota", QMetaType::QString));
    linhas.AdicionarColuna(coluna("cdSaida", QMetaType::Int));
    linhas.AdicionarColuna(coluna("nmCliente", QMetaType::QString));
    linhas.AdicionarColuna(coluna("qtVolumes", QMetaType::Int));
    linhas.AdicionarColuna(coluna("Peso", QMetaType::Double));
    linhas.AdicionarColuna(coluna("CapacidadeCaminhao", QMetaType::Double));
    for (int rota = 1; rota <= 3; ++rota) {
        for (int n = 1; n <= porRota; ++n) {
            linhas.AdicionarLinha({rota, rotas.at(rota - 1), rota * 1000 + n, QStringLiteral("Cliente %1-%2").arg(rota).arg(n), n,
                                   n + 0.25, rota == 2 ? 10.0 : 1000.0});
        }
    }
    return linhas;
}

inline TCampoRelatorio campo(const char *coluna, const char *titulo, double largura, Qt::Alignment alinhamento = Qt::AlignLeft,
                             const char *formato = "")
{
    TCampoRelatorio c;
    c.coluna = QString::fromLatin1(coluna);
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.alinhamento = alinhamento;
    c.formato = QString::fromLatin1(formato);
    return c;
}

inline TCampoRelatorio texto(const char *texto, double largura, bool negrito = false)
{
    TCampoRelatorio c;
    c.texto = QString::fromUtf8(texto);
    c.largura = largura;
    c.estilo.negrito = negrito;
    return c;
}

// "Saídas por Rota": a foldable group per route ("Rota:" code and name, light grey) with the
// sums of volumes and weight, orders in detail lines with the weight in red above the truck's
// capacity, and the grand total.
inline TDescricaoRelatorio DescricaoRotas()
{
    TDescricaoRelatorio d;
    d.nome = QStringLiteral("SaidasRota");
    d.titulo = QStringLiteral("Saídas por Rota");
    TSecaoRelatorio s;
    s.colunas = {campo("cdSaida", "Saída", 25, Qt::AlignRight), campo("nmCliente", "Cliente", 105),
                 campo("qtVolumes", "Volumes", 25, Qt::AlignRight), campo("Peso", "Peso (kg)", 35, Qt::AlignRight, "#,##0.00")};
    TGrupoRelatorio rota;
    rota.chave = QStringLiteral("cdRota");
    rota.dobravel = true;
    rota.fundo = QColor(0xEB, 0xEB, 0xEB);
    rota.cabecalho = {TLinhaRelatorio{{texto("Rota:", 15, true), campo("cdRota", "", 10), campo("nmRota", "", 80)}}};
    rota.rodape = {QStringLiteral("Total da rota [nmRota]"), {QStringLiteral("qtVolumes"), QStringLiteral("Peso")}};
    s.grupos = {rota};
    TRegraEstilo acima;
    acima.condicao = TRegraEstilo::Comparacao(QStringLiteral("Peso > CapacidadeCaminhao"));
    acima.colunas = {QStringLiteral("Peso")};
    acima.cor = Qt::red;
    acima.negrito = true;
    s.regras = {acima};
    s.zebrado = true;
    s.total = {QStringLiteral("Total geral"), {QStringLiteral("qtVolumes"), QStringLiteral("Peso")}};
    d.secoes = {s};
    d.DefinirVariavel(QStringLiteral("vModulo"), QStringLiteral("Vexo WMS - Expedição"));
    d.DefinirVariavel(QStringLiteral("vVersao"), QStringLiteral("1.0.0.1"));
    d.DefinirVariavel(QStringLiteral("vUsuario"), QStringLiteral("D'Ávila [Expedição]"));
    return d;
}

// The text of a PDF as pdftotext -layout reads it; empty, with the reason in `erro`, when it
// cannot be read.
inline QString TextoPdf(const QString &pdf, QString *erro = nullptr)
{
    QProcess leitor;
    leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!leitor.waitForFinished(30000) || leitor.exitCode() != 0) {
        if (erro)
            *erro = QStringLiteral("pdftotext (poppler-utils): %1 %2").arg(leitor.errorString(), QString::fromUtf8(leitor.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

// The first worksheet of a spreadsheet file as LibreOffice reads it, one line a row, cells
// separated by ";"; empty, with the reason in `erro`, when it cannot be read.
inline QStringList LinhasDaPlanilha(const QString &planilha, QString *erro = nullptr)
{
    const QFileInfo info(planilha);
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    soffice.setProcessEnvironment(ambiente);
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(info.absolutePath() + QStringLiteral("/perfil")).toString(),
                   QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76"),
                   QStringLiteral("--outdir"), info.absolutePath(), planilha});
    soffice.waitForFinished(120000);
    QFile csv(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QString::fromUtf8(soffice.readAll());
        return {};
    }
    QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    for (QString &linha : linhas)
        linha = linha.trimmed();
    return linhas;
}

// A copy of a file the test wrote under the build folder (VEXO_TESTE_SAIDA), for a person to
// look at.
inline void GuardarParaVer(const QString &arquivo)
{
    const QString saida = qEnvironmentVariable("VEXO_TESTE_SAIDA");
    if (saida.isEmpty())
        return;
    QDir().mkpath(saida);
    const QString copia = saida + QLatin1Char('/') + QFileInfo(arquivo).fileName();
    QFile::remove(copia);
    QFile::copy(arquivo, copia);
}

} // namespace apoio
