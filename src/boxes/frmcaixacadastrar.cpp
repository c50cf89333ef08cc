/*
 * Drives the box registration window, whose three tabs register, delete or withdraw boxes one
 * scanned code at a time or over a confirmed range of codes. A single code is processed when its
 * field is left, guarded by a per-operation read flag that any edit resets. A range goes through a
 * code-range dialog, a confirmation and a progress loop. Both paths call the TCaixa statics and
 * then reload the type and reason lists; their rows map combo names back to codes and give the box
 * count shown beside the type list. Each result appears as a picture whose state is also kept in a
 * widget property.
 */
#include "boxes/frmcaixacadastrar.h"

#include "boxes/caixa.h"
#include "boxes/caixamotivoretirada.h"
#include "boxes/caixatipo.h"
#include "boxes/frmcaixacadastrarcodigos.h"
#include "log/errovexo.h"
#include "ui/converteredit.h"
#include "ui/fabricajanelas.h"
#include "ui/imagensvexo.h"
#include "ui/lacoprogresso.h"
#include "ui/servicomensagemjanela.h"
#include "util/servicosom.h"
#include "util/textos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

// Idle text of the three progress labels; limparPagina puts it back.
const QString Ocioso = QStringLiteral("...");
// Dynamic property on each result picture: -1 for nothing shown, 0 for failure, 1 for success.
// ImagemMostrada reads the state from it without inspecting the pixmap.
const char *const PropriedadeImagem = "vexoImagem";
// The failed codes a range deletion names; the rest are counted.
constexpr int CodigosListados = 20;

// Groups digits per the default locale: 12345 becomes "12.345" under a Brazilian Portuguese
// locale.
QString milhar(qint64 valor)
{
    return QLocale().toString(valor);
}

// The messages break their lines with CR, as the message boxes show them; a label breaks at LF.
QString emLinhas(QString texto)
{
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QLabel *imagemResultado(QWidget *pai, const QString &nome)
{
    auto *imagem = new QLabel(pai);
    imagem->setObjectName(nome);
    // 36 pixels leave room around the 32-pixel pictures that mostrarResultado sets.
    imagem->setFixedSize(36, 36);
    imagem->setProperty(PropriedadeImagem, -1);
    return imagem;
}

} // namespace

// All three pages are built by the same lambdas, so they share one layout. The loops then wire
// each code field and range button to its Operacao value, captured by copy in each lambda.
TfrmCaixaCadastrar::TfrmCaixaCadastrar(const TContextoJanela &contexto) : TfrmPadrao(contexto)
{
    setWindowTitle(QStringLiteral("Cadastrar Caixa de Separação"));
    pgcCaixas = new QTabWidget(this);
    pgcCaixas->setObjectName(QStringLiteral("pgcCaixas"));

    auto codigo = [](QWidget *pagina, const QString &nome) {
        auto *edit = new QLineEdit(pagina);
        edit->setObjectName(nome);
        QFont grande = edit->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.4);
        grande.setBold(true);
        edit->setFont(grande);
        edit->setMaximumWidth(220);
        return edit;
    };
    auto botao = [](QWidget *pagina, const QString &nome, const QString &texto) {
        auto *b = new QPushButton(texto, pagina);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        return b;
    };
    auto processo = [](QWidget *pagina, const QString &nome) {
        auto *l = new QLabel(Ocioso, pagina);
        l->setObjectName(nome);
        return l;
    };
    auto rotulo = [](QWidget *pagina, const QString &texto, QWidget *controle) {
        auto *l = new QLabel(texto, pagina);
        l->setBuddy(controle);
        return l;
    };
    // A page: an optional list above the code field, the field with its range button and the
    // result picture, then the messages.
    auto montar = [&](QWidget *pagina, QComboBox *lista, const QString &nomeLista, QLabel *total, QLineEdit *edit,
                      QPushButton *intervalo, QLabel *imagem, QList<QLabel *> textos) {
        auto *geral = new QVBoxLayout(pagina);
        if (lista) {
            geral->addWidget(rotulo(pagina, nomeLista, lista));
            auto *linha = new QHBoxLayout;
            linha->addWidget(lista);
            if (total)
                linha->addWidget(total);
            linha->addStretch();
            geral->addLayout(linha);
        }
        geral->addWidget(rotulo(pagina, QStringLiteral("Código"), edit));
        auto *linha = new QHBoxLayout;
        linha->addWidget(edit);
        linha->addWidget(imagem);
        linha->addStretch();
        linha->addWidget(intervalo);
        geral->addLayout(linha);
        for (QLabel *texto : textos)
            geral->addWidget(texto);
        geral->addStretch();
    };

    // Pages are created without a parent; addTab later makes the tab widget their parent.
    pgCadastrar = new QWidget;
    pgCadastrar->setObjectName(QStringLiteral("pgCadastrar"));
    cbbTipoCaixa = new QComboBox(pgCadastrar);
    cbbTipoCaixa->setObjectName(QStringLiteral("cbbTipoCaixa"));
    cbbTipoCaixa->setMinimumWidth(220);
    lblTotalCadastrar = new QLabel(pgCadastrar);
    lblTotalCadastrar->setObjectName(QStringLiteral("lblTotalCadastrar"));
    QFont negrito = lblTotalCadastrar->font();
    negrito.setBold(true);
    lblTotalCadastrar->setFont(negrito);
    edtCodigoCadastrar = codigo(pgCadastrar, QStringLiteral("edtCodigoCadastrar"));
    btnGerarCodigos = botao(pgCadastrar, QStringLiteral("btnGerarCodigos"), QStringLiteral("Gerar Códigos"));
    imgCadastrar = imagemResultado(pgCadastrar, QStringLiteral("imgCadastrar"));
    lblProcessoCadastrar = processo(pgCadastrar, QStringLiteral("lblProcessoCadastrar"));
    montar(pgCadastrar, cbbTipoCaixa, QStringLiteral("Tipo de Caixa"), lblTotalCadastrar, edtCodigoCadastrar,
           btnGerarCodigos, imgCadastrar, {lblProcessoCadastrar});

    pgExcluir = new QWidget;
    pgExcluir->setObjectName(QStringLiteral("pgExcluir"));
    edtCodigoExcluir = codigo(pgExcluir, QStringLiteral("edtCodigoExcluir"));
    btnExcluirCodigos = botao(pgExcluir, QStringLiteral("btnExcluirCodigos"), QStringLiteral("Excluir Códigos"));
    imgExcluir = imagemResultado(pgExcluir, QStringLiteral("imgExcluir"));
    lblExcluirMensagem = new QLabel(pgExcluir);
    lblExcluirMensagem->setObjectName(QStringLiteral("lblExcluirMensagem"));
    lblExcluirMensagem->setWordWrap(true);
    lblExcluirMensagem->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblProcessoExcluir = processo(pgExcluir, QStringLiteral("lblProcessoExcluir"));
    montar(pgExcluir, nullptr, QString(), nullptr, edtCodigoExcluir, btnExcluirCodigos, imgExcluir,
           {lblExcluirMensagem, lblProcessoExcluir});

    pgRetirar = new QWidget;
    pgRetirar->setObjectName(QStringLiteral("pgRetirar"));
    cbbMotivo = new QComboBox(pgRetirar);
    cbbMotivo->setObjectName(QStringLiteral("cbbMotivo"));
    cbbMotivo->setMinimumWidth(220);
    edtCodigoRetirar = codigo(pgRetirar, QStringLiteral("edtCodigoRetirar"));
    btnRetirarCodigos = botao(pgRetirar, QStringLiteral("btnRetirarCodigos"), QStringLiteral("Retirar Códigos"));
    imgRetirar = imagemResultado(pgRetirar, QStringLiteral("imgRetirar"));
    lblProcessoRetirar = processo(pgRetirar, QStringLiteral("lblProcessoRetirar"));
    montar(pgRetirar, cbbMotivo, QStringLiteral("Motivo"), nullptr, edtCodigoRetirar, btnRetirarCodigos, imgRetirar,
           {lblProcessoRetirar});

    pgcCaixas->addTab(pgCadastrar, QStringLiteral("Cadastrar"));
    pgcCaixas->addTab(pgExcluir, QStringLiteral("Excluir"));
    pgcCaixas->addTab(pgRetirar, QStringLiteral("Retirar"));
    auto *geral = new QVBoxLayout(this);
    geral->addWidget(pgcCaixas);
    resize(520, 260);

    vlLaco = new TLacoProgresso(this, [this] { Fechar(); });
    // Changing the type shows that type's box count. carregarTipos blocks this signal while
    // refilling and calls mostrarTotal itself.
    Conectar(cbbTipoCaixa, &QComboBox::currentIndexChanged, &TfrmCaixaCadastrar::mostrarTotal);
    for (const auto &[edit, operacao] : {std::pair{edtCodigoCadastrar, Operacao::Cadastrar},
                                         std::pair{edtCodigoExcluir, Operacao::Excluir},
                                         std::pair{edtCodigoRetirar, Operacao::Retirar}}) {
        // Any edit clears the read flag and the page's result, so the next exit from the field
        // processes the new code.
        Conectar(edit, &QLineEdit::textChanged, [this, operacao = operacao] {
            vlLido[int(operacao)] = false;
            limparPagina(operacao);
        });
        AoSairDoCampo(edit, [this, operacao = operacao] { lerCodigo(operacao); });
    }
    for (const auto &[btn, operacao] : {std::pair{btnGerarCodigos, Operacao::Cadastrar},
                                        std::pair{btnExcluirCodigos, Operacao::Excluir},
                                        std::pair{btnRetirarCodigos, Operacao::Retirar}})
        Conectar(btn, &QPushButton::clicked, [this, operacao = operacao] { gerarIntervalo(operacao); });
}

TfrmCaixaCadastrar::~TfrmCaixaCadastrar() = default;

void TfrmCaixaCadastrar::inicializar()
{
    TfrmPadrao::inicializar();
    vgCodigoFuncao = Funcao;
    // Each opening starts on the register tab with both lists freshly loaded.
    pgcCaixas->setCurrentWidget(pgCadastrar);
    carregarListas();
}

void TfrmCaixaCadastrar::DesabilitarCampos()
{
    TfrmPadrao::DesabilitarCampos();
    DefinirAtalhos({});
}

// Returns -1 until a result is shown on that picture, then 0 or 1.
int TfrmCaixaCadastrar::ImagemMostrada(const QLabel *imagem)
{
    return imagem->property(PropriedadeImagem).toInt();
}

// --- Lists ------------------------------------------------------------------------------------

void TfrmCaixaCadastrar::carregarTipos()
{
    // The shown name is remembered so a reload keeps the selection. If the name is gone, findText
    // gives -1 and qMax picks the first item.
    const QString lembrado = cbbTipoCaixa->currentText();
    // Only types whose tracking and status text match "1" are offered.
    cdsTipos = TCaixaTipo::Pesquisar(QString(), QString(), QStringLiteral("1"), QStringLiteral("1"));
    cdsTipos.Ordenar(QStringLiteral("nmCaixaTipo"));
    // Without the blocker, clear and each addItem would fire currentIndexChanged and call
    // mostrarTotal on a half-filled list.
    const QSignalBlocker bloqueio(cbbTipoCaixa);
    cbbTipoCaixa->clear();
    for (int i = 0; i < cdsTipos.QuantidadeLinhas(); ++i)
        cbbTipoCaixa->addItem(cdsTipos.Texto(i, QStringLiteral("nmCaixaTipo")));
    cbbTipoCaixa->setCurrentIndex(qMax(0, cbbTipoCaixa->findText(lembrado)));
    mostrarTotal();
}

void TfrmCaixaCadastrar::carregarMotivos()
{
    const QString lembrado = cbbMotivo->currentText();
    // With both filters empty, every reason is listed.
    cdsMotivos = TCaixaMotivoRetirada::Pesquisar(QString(), QString());
    cdsMotivos.Ordenar(QStringLiteral("nmCaixaMotivoRetirada"));
    const QSignalBlocker bloqueio(cbbMotivo);
    cbbMotivo->clear();
    for (int i = 0; i < cdsMotivos.QuantidadeLinhas(); ++i)
        cbbMotivo->addItem(cdsMotivos.Texto(i, QStringLiteral("nmCaixaMotivoRetirada")));
    cbbMotivo->setCurrentIndex(qMax(0, cbbMotivo->findText(lembrado)));
}

void TfrmCaixaCadastrar::carregarListas()
{
    carregarTipos();
    carregarMotivos();
}

void TfrmCaixaCadastrar::mostrarTotal()
{
    // The combo holds names only, so the row is found by name. A name missing from cdsTipos shows
    // a total of 0.
    const int linha = cdsTipos.Localizar(QStringLiteral("nmCaixaTipo"), cbbTipoCaixa->currentText());
    const qint64 quantidade = linha < 0 ? 0 : cdsTipos.Inteiro(linha, QStringLiteral("qtCaixas"));
    lblTotalCadastrar->setText(QStringLiteral("Total de Caixas: ") + milhar(quantidade));
}

int TfrmCaixaCadastrar::tipoSelecionado()
{
    // No selection and a name not found in cdsTipos both end in the same message.
    const int linha = cbbTipoCaixa->currentIndex() < 0
                          ? -1
                          : cdsTipos.Localizar(QStringLiteral("nmCaixaTipo"), cbbTipoCaixa->currentText());
    if (linha < 0)
        GerarErro(QStringLiteral("Selecione o Tipo de Caixa!"));
    return int(cdsTipos.Inteiro(linha, QStringLiteral("cdCaixaTipo")));
}

int TfrmCaixaCadastrar::motivoSelecionado()
{
    const int linha = cbbMotivo->currentIndex() < 0
                          ? -1
                          : cdsMotivos.Localizar(QStringLiteral("nmCaixaMotivoRetirada"), cbbMotivo->currentText());
    if (linha < 0)
        GerarErro(QStringLiteral("Nenhum Motivo de Retirada cadastrado!\rCadastre um Motivo antes de retirar Caixas."));
    return int(cdsMotivos.Inteiro(linha, QStringLiteral("cdCaixaMotivoRetirada")));
}

// --- Pages ------------------------------------------------------------------------------------

void TfrmCaixaCadastrar::mostrarResultado(QLabel *imagem, bool sucesso)
{
    // The property is set together with the picture so ImagemMostrada agrees with what is shown.
    imagem->setPixmap(ImagemResultado(sucesso, 32));
    imagem->setProperty(PropriedadeImagem, sucesso ? 1 : 0);
}

void TfrmCaixaCadastrar::limparPagina(Operacao operacao)
{
    // The pages are told apart by Operacao alone, with Retirar as the fallback of each choice.
    QLabel *imagem = operacao == Operacao::Cadastrar ? imgCadastrar : operacao == Operacao::Excluir ? imgExcluir : imgRetirar;
    QLabel *processo = operacao == Operacao::Cadastrar ? lblProcessoCadastrar
                       : operacao == Operacao::Excluir ? lblProcessoExcluir
                                                       : lblProcessoRetirar;
    imagem->clear();
    imagem->setProperty(PropriedadeImagem, -1);
    processo->setText(Ocioso);
    // Only the delete page has a message label to clear.
    if (operacao == Operacao::Excluir)
        lblExcluirMensagem->clear();
}

// --- One scanned code -------------------------------------------------------------------------

void TfrmCaixaCadastrar::lerCodigo(Operacao operacao)
{
    QLineEdit *edit = operacao == Operacao::Cadastrar ? edtCodigoCadastrar
                      : operacao == Operacao::Excluir ? edtCodigoExcluir
                                                      : edtCodigoRetirar;
    QLabel *imagem = operacao == Operacao::Cadastrar ? imgCadastrar : operacao == Operacao::Excluir ? imgExcluir : imgRetirar;
    // Leaving the field again after its code was read does not run the operation again.
    if (vlLido[int(operacao)])
        return;
    // The page is cleared before the text is read, so an empty field leaves nothing of an earlier
    // result.
    limparPagina(operacao);
    const QString texto = SomenteNumeros(RemoverEspacos(edit->text()));
    {
        // Writing the cleaned text back with signals blocked keeps textChanged from resetting the
        // read flag and clearing the page.
        const QSignalBlocker bloqueio(edit);
        edit->setText(texto);
    }
    // An empty field leaves the read flag false, so the next exit from the field tries again.
    if (texto.isEmpty())
        return;
    // Whatever happens, the counts are read again and the next scan replaces this one.
    struct AoTerminar {
        // The destructor runs on every way out below: success, the delete page's early return, and
        // any exception leaving lerCodigo. It marks this operation's entry in vlLido as read.
        TfrmCaixaCadastrar *janela;
        QLineEdit *edit;
        bool &lido;
        ~AoTerminar()
        {
            lido = true;
            // A destructor that throws while another exception unwinds the stack ends the program
            // through std::terminate, so reload errors stop here. The reload refreshes the
            // per-type counts the operation may have changed.
            try {
                janela->carregarListas();
            } catch (const std::exception &) {
                // The operation's own message is the one the user must see.
            }
            // Another page chosen meanwhile keeps the focus it gave.
            if (edit->isVisible())
                edit->setFocus();
            edit->selectAll();
        }
    } aoTerminar{this, edit, vlLido[int(operacao)]};
    bool numero = false;
    // toLongLong fails on more digits than a qint64 holds, such as twenty nines, and the code then
    // gets the not-a-valid-integer message.
    const qint64 cdCaixa = texto.toLongLong(&numero);
    try {
        if (!numero)
            GerarErro(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
        switch (operacao) {
        // The type and reason are looked up inside the try, so a missing choice also gets the
        // failure picture and the alert.
        case Operacao::Cadastrar: TCaixa::InserirCaixa(tipoSelecionado(), cdCaixa); break;
        case Operacao::Excluir: TCaixa::ExcluirCaixa(cdCaixa); break;
        case Operacao::Retirar: TCaixa::RetirarCaixa(motivoSelecionado(), cdCaixa); break;
        }
    } catch (const ErroVexo &erro) {
        mostrarResultado(imagem, false);
        TocarAlerta(Som());
        // On the delete page the reason stays in the page's label and no message box is raised.
        if (operacao == Operacao::Excluir) {
            lblExcluirMensagem->setText(emLinhas(erro.Texto()));
            return;
        }
        // A message starting with '[' is rethrown unchanged; any other is raised again from this
        // form with its Texto.
        if (erro.Mensagem().startsWith(QLatin1Char('[')))
            throw;
        GerarErro(erro.Texto());
    }
    // Reached only when the operation raised nothing.
    mostrarResultado(imagem, true);
}

// --- Ranges -----------------------------------------------------------------------------------

void TfrmCaixaCadastrar::gerarIntervalo(Operacao operacao)
{
    // A click while a range is still running is ignored.
    if (vlLaco->EmExecucao())
        return;
    limparPagina(operacao);
    try {
        executarIntervalo(operacao);
    } catch (...) {
        // The lists are reloaded even when a range fails part way, since earlier codes were
        // already changed. A reload error is dropped so that the range's own exception is the one
        // rethrown.
        try {
            carregarListas();
        } catch (const std::exception &) {
        }
        throw;
    }
    carregarListas();
}

void TfrmCaixaCadastrar::executarIntervalo(Operacao operacao)
{
    // The choice is checked before the range is asked for: a range is never stored without it.
    int tipo = 0;
    int motivo = 0;
    // Deletion needs neither choice; tipo and motivo stay 0 for the operations that do not use
    // them.
    if (operacao == Operacao::Cadastrar)
        tipo = tipoSelecionado();
    else if (operacao == Operacao::Retirar)
        motivo = motivoSelecionado();

    std::unique_ptr<TfrmCaixaCadastrarCodigos> dialogo = Fabrica().Criar<TfrmCaixaCadastrarCodigos>(this);
    if (dialogo->exec() != QDialog::Accepted)
        return;
    const qint64 inicial = dialogo->CodigoInicial();
    const qint64 final = dialogo->CodigoFinal();
    // The dialog is freed once its codes are read, before the confirmation and the loop.
    dialogo.reset();
    // 1 <= inicial <= final: the count fits, and so does every code of the range.
    if (inicial < 1 || final < inicial)
        GerarErro(QStringLiteral("Informe o intervalo de códigos das Caixas!"));
    // Both ends count: codes 1001 to 1500 give 500.
    const qint64 quantidade = final - inicial + 1;

    const QString faixa = QStringLiteral("Quantidade: ") + milhar(quantidade) + QStringLiteral("\rCódigo Inicial: ") +
                          QString::number(inicial) + QStringLiteral("\rCódigo Final: ") + QString::number(final);
    QString pergunta;
    TIconeMensagem icone = TIconeMensagem::Aviso;
    QString verbo;
    QString sucesso;
    QLabel *processo = nullptr;
    QLabel *imagem = nullptr;
    switch (operacao) {
    case Operacao::Cadastrar:
        pergunta = QStringLiteral("Confirmar CADASTRO de Caixas conforme os dados abaixo?\r\rTipo: ") +
                   cbbTipoCaixa->currentText() + QStringLiteral("\r") + faixa;
        icone = TIconeMensagem::Pergunta;
        verbo = QStringLiteral("Cadastrando caixa nº ");
        sucesso = QStringLiteral("Códigos Gerados com Sucesso!");
        processo = lblProcessoCadastrar;
        imagem = imgCadastrar;
        break;
    case Operacao::Excluir:
        pergunta = QStringLiteral("Confirmar EXCLUSÃO de Caixas conforme os dados abaixo?\r\r") + faixa;
        verbo = QStringLiteral("Excluindo caixa nº ");
        sucesso = QStringLiteral("Códigos Excluídos com Sucesso!");
        processo = lblProcessoExcluir;
        imagem = imgExcluir;
        break;
    case Operacao::Retirar:
        pergunta = QStringLiteral("Confirmar RETIRADA de Caixas conforme os dados abaixo?\r\rMotivo: ") +
                   cbbMotivo->currentText() + QStringLiteral("\r") + faixa;
        verbo = QStringLiteral("Retirando caixa nº ");
        sucesso = QStringLiteral("Códigos Retirados com Sucesso!");
        processo = lblProcessoRetirar;
        imagem = imgRetirar;
        break;
    }
    // Registering starts on "Sim"; deleting and withdrawing, which cannot be undone here, on "Não".
    if (!Mensagens().Confirmar(pergunta, QStringLiteral("Confirmação"), icone,
                               operacao == Operacao::Cadastrar ? TRespostaPadrao::Sim : TRespostaPadrao::Nao))
        return;

    // The progress text counts steps, not codes: step 3 of a 500-code deletion reads "Excluindo
    // caixa nº 3 de 500" whatever the codes are.
    const auto texto = [&](qint64 n) { return verbo + milhar(n) + QStringLiteral(" de ") + milhar(quantidade); };
    QList<qint64> falhas;
    qint64 quantidadeFalhas = 0;
    TLacoProgresso::Resultado resultado;
    try {
        // Steps are numbered from 1, so step n handles code inicial + n - 1. With inicial 1001,
        // step 1 is 1001 and step 500 is 1500. Only deletion errors are caught inside the step, so
        // the loop goes on past them; a register or withdraw error leaves the step.
        resultado = vlLaco->Executar(QStringLiteral("Caixas"), quantidade, texto, [&](qint64 n) {
            processo->setText(texto(n));
            const qint64 cdCaixa = inicial + (n - 1);
            switch (operacao) {
            case Operacao::Cadastrar: TCaixa::InserirCaixa(tipo, cdCaixa); break;
            case Operacao::Retirar: TCaixa::RetirarCaixa(motivo, cdCaixa); break;
            case Operacao::Excluir:
                try {
                    TCaixa::ExcluirCaixa(cdCaixa);
                } catch (const ErroVexo &) {
                    ++quantidadeFalhas;
                    // Every failure is counted, but only the first CodigosListados codes are kept
                    // for the message.
                    if (falhas.size() < CodigosListados)
                        falhas.append(cdCaixa);
                }
                break;
            }
        });
    } catch (const ErroVexo &) {
        // Marks the failure and rethrows; gerarIntervalo reloads the lists before passing the
        // error on.
        mostrarResultado(imagem, false);
        TocarAlerta(Som());
        throw;
    }
    // When the window was closed during the loop, nothing more is shown.
    if (resultado.JanelaFechada)
        return;
    // Refused deletions return normally from their step, so Feitos includes them. 500 steps with 3
    // refusals leave 497 deleted.
    const qint64 feitos = resultado.Feitos - quantidadeFalhas;
    if (quantidadeFalhas > 0) {
        // Some codes stayed: no success, but how many went and which did not.
        QStringList lista;
        for (const qint64 codigo : std::as_const(falhas))
            lista.append(QString::number(codigo));
        // With 25 failures the list shows 20 codes, then "e mais 5".
        if (quantidadeFalhas > falhas.size())
            lista.append(QStringLiteral("e mais ") + milhar(quantidadeFalhas - falhas.size()));
        const QString aviso = QStringLiteral("Atenção!\r%1 de %2 códigos excluídos. Não puderam ser excluídos por possuírem "
                                             "histórico de uso: %3.")
                                  .arg(milhar(feitos), milhar(quantidade), lista.join(QStringLiteral(", ")));
        mostrarResultado(imagem, false);
        // The cancel note is appended so that a cancelled run with refusals reports both.
        lblExcluirMensagem->setText(emLinhas(aviso) + (resultado.Cancelado ? QStringLiteral("\nOperação cancelada.") : QString()));
        // The log records the counts and the range even when the deletion was cancelled midway.
        RegistrarInformacao(QStringLiteral("Exclusão de %1 a %2: %3 excluídos, %4 com histórico de uso.")
                                .arg(inicial)
                                .arg(final)
                                .arg(feitos)
                                .arg(quantidadeFalhas));
        Mensagens().Aviso(aviso, QStringLiteral("Atenção"));
        return;
    }
    // A cancel without refusals reports how many steps ran; codes past that point were not
    // touched.
    if (resultado.Cancelado) {
        RegistrarInformacao(QStringLiteral("%1 cancelado após %2 de %3 códigos (%4 a %5).")
                                .arg(verbo.trimmed())
                                .arg(resultado.Feitos)
                                .arg(quantidade)
                                .arg(inicial)
                                .arg(final));
        Mensagens().Aviso(QStringLiteral("Operação cancelada!\r%1 de %2 códigos processados; os demais não foram alterados.")
                              .arg(milhar(resultado.Feitos), milhar(quantidade)),
                          QStringLiteral("Atenção"));
        return;
    }
    // Reached only when every code went through with no cancel and no refusal.
    mostrarResultado(imagem, true);
    RegistrarInformacao(QStringLiteral("%1 códigos de %2 a %3: %4").arg(quantidade).arg(inicial).arg(final).arg(sucesso));
    Mensagens().Informacao(sucesso, QStringLiteral("Sucesso"));
}
