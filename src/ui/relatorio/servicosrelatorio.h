#pragma once

class IServicoArquivo;
class IServicoImpressao;
class IServicoMensagem;

// The services of the report preview: the error and success boxes, the save dialog of the
// exports and the print dialog.
struct TServicosRelatorio
{
    IServicoMensagem &mensagens;
    IServicoArquivo &arquivos;
    IServicoImpressao &impressao;
};
