-- The suite's database brings its own spIntegrarSaidaComERP, which is never altered here; a
-- database without one gets this one, which records each release in tbSaidaIntegracaoERP for
-- the ERP connector to read.
IF OBJECT_ID('dbo.spIntegrarSaidaComERP', 'P') IS NULL
EXEC(N'CREATE PROCEDURE dbo.spIntegrarSaidaComERP @pCdSaida BIGINT
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.tbSaida WHERE cdSaida = @pCdSaida)
    BEGIN
        DECLARE @Mensagem NVARCHAR(200) = CONCAT(N''Saída '', @pCdSaida, N'' não encontrada para integração com o ERP.'');
        RAISERROR(@Mensagem, 16, 1);
        RETURN;
    END;
    INSERT INTO dbo.tbSaidaIntegracaoERP (cdSaida, DataHora, Pendente) VALUES (@pCdSaida, GETDATE(), 1);
END');
GO
