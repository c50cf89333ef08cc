/*
 * Fills the shared release-notes window with this module's releases, one call per version, newest
 * first, so the combo box lists them in that order and row 0 is the latest. Each note text is a
 * set of numbered items split by line breaks. It is shown as is in the read-only notes editor once
 * a version is chosen, and the window opens with no version chosen.
 */
#include "app/frmnotasversao.h"

// All entries are added during construction, so the list is complete before the dialog is first
// shown. A new release goes above the current first call to keep the newest-first order.
TFrmNotasVersao::TFrmNotasVersao(QWidget *parent) : TFrmNotasVersaoPadrao(parent)
{
    // Each item line starts with two spaces, its number and a kind such as Melhoria, Correção or
    // Novidade, the format AdicionarVersao expects.
    AdicionarVersao(QStringLiteral("3.2.0.4"), QStringLiteral("11/01/2021"),
                    QStringLiteral("  1 - Melhoria: As tabelas de reserva de estoque e de histórico passam a gerar "
                                   "seus códigos por chave de identidade.\n"
                                   "  2 - Correção: Conflito de chave ao gravar reservas e históricos quando várias "
                                   "estações registram operações ao mesmo tempo."));
    AdicionarVersao(QStringLiteral("3.2.0.3"), QStringLiteral("15/12/2020"),
                    QStringLiteral("  1 - Correção: O status da saída não era atualizado corretamente ao registrar "
                                   "o último volume na expedição."));
    AdicionarVersao(QStringLiteral("3.2.0.2"), QStringLiteral("13/11/2020"),
                    QStringLiteral("  1 - Melhoria: Novo controle de transações nas gravações da expedição.\n"
                                   "  2 - Melhoria: Consultas revisadas para evitar bloqueios (deadlock) entre "
                                   "estações."));
    AdicionarVersao(QStringLiteral("3.2.0.1"), QStringLiteral("11/05/2020"),
                    QStringLiteral("  1 - Implementação: Alteração no registro de volumes na expedição: o estoque "
                                   "do volume passa para a expedição no momento da leitura.\n"
                                   "  2 - Correção: Volume registrado na expedição sem movimentação do estoque."));
    AdicionarVersao(QStringLiteral("3.1.2.0"), QStringLiteral("23/01/2020"),
                    QStringLiteral("  1 - Novidade: Monitor de demanda de ressuprimento e de expedição de "
                                   "volumes."));
    AdicionarVersao(QStringLiteral("3.1.1.0"), QStringLiteral("18/11/2019"),
                    QStringLiteral("  1 - BUG: No retorno da caixa de separação o status da caixa não voltava "
                                   "para disponível."));
    AdicionarVersao(QStringLiteral("3.1.0.16"), QStringLiteral("05/08/2019"),
                    QStringLiteral("  1 - Novidade: Relatório de status dos volumes.\n"
                                   "  2 - Novidade: Relatório de status das caixas de separação."));
    AdicionarVersao(QStringLiteral("3.1.0.3"), QStringLiteral("25/09/2018"),
                    QStringLiteral("  1 - Novidade: Relatório de caixas por rota e cliente.\n"
                                   "  2 - Novidade: Relatório de análise da expedição por usuário."));
    AdicionarVersao(QStringLiteral("3.1.0.2"), QStringLiteral("03/09/2018"),
                    QStringLiteral("  1 - Correção: O filtro de saídas da geração de carga não considerava a rota "
                                   "escolhida."));
    AdicionarVersao(QStringLiteral("3.1.0.1"), QStringLiteral("01/09/2018"),
                    QStringLiteral("  1 - Implementação: Peso e volume de cada saída gravados ao finalizar o "
                                   "carregamento da carga.\n"
                                   "  2 - Novidade: Relatório de status da carga."));
    AdicionarVersao(QStringLiteral("3.1.0.0"), QStringLiteral("23/08/2018"),
                    QStringLiteral("  1 - Novidade: Relatório de rastreamento das caixas de separação.\n"
                                   "  2 - Melhoria: Mensagens mais claras no retorno das caixas."));
    // Two entries may carry the same release date; only the version text tells them apart in the
    // list.
    AdicionarVersao(QStringLiteral("3.0.20.50"), QStringLiteral("01/01/2018"),
                    QStringLiteral("  1 - Correção: As pesquisas por data não traziam os registros do último dia "
                                   "do período."));
    // The last call is the oldest release and ends up last in the combo box.
    AdicionarVersao(QStringLiteral("3.0.20.49"), QStringLiteral("01/01/2018"),
                    QStringLiteral("  1 - Novidade: Relatório de estoque da produção.\n"
                                   "  2 - Novidade: Relatório de conferência da carga."));
}
