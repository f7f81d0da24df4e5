// Portuguese as written in Portugal, in Windows-1252, for mkdist init --language pt.
#include "../mkdist_languages.h"

extern const TTranslation PortugueseTexts[] = {
    {FieldBannerTitle, "Instalação do Glimmerix"},
    {FieldConfirmExitText, "Pretende mesmo sair do programa de instalação?"},
    {FieldAbortedText, "A instalação foi interrompida."},
    {FieldWrongDiskText, "Este não é o disco correto.\nInsira o disco correto e prima Enter"},
    {FieldSuccessText, "O Glimmerix foi instalado com êxito.\n\nPretende executar agora o programa "},
    {FieldMainText, "Indique a unidade e a pasta onde pretende instalar o Glimmerix. Para aceitar a unidade e a "
                   "pasta propostas, basta premir ENTER."},
    {FieldLicenseNote, "Para instalar e utilizar o Glimmerix, tem de aceitar o contrato de licença acima. Se não o "
                      "aceitar, clique em Sair."},
    {FieldIProgressText, "A instalar os ficheiros do Glimmerix."},
    {FieldProgressText, "A descomprimir os ficheiros do Glimmerix:"},
    {FieldGroupText, "Indique o nome do grupo de programas que o Glimmerix deve utilizar. Para aceitar o nome "
                    "proposto, basta premir ENTER."},
    {FieldMainCaption, "Pasta de destino"},
    {FieldLicenseCaption, "Contrato de licença"},
    {FieldProgressCaption, "Aguarde, por favor..."},
    {FieldGroupCaption, "Grupo de programas"},
    {FieldOkButton, "OK"},
    {FieldCancelButton, "Cancelar"},
    {FieldAgreeButton, "Aceito"},
    {FieldExitButton, "Sair"},
    {FieldLicenseHeading, "IMPORTANTE: leia o seguinte contrato de licença"},
    {FieldDisk2Prompt, "Insira o disco número 2"},
    {FieldDisk3Prompt, "Insira o disco número 3"},
    {FieldExitCaption, "Sair de %1"},
    {FieldDiskSpaceText, "Disco cheio: a instalação precisa de %1 bytes na unidade de destino e há %2 livres"},
    {FieldDamagedText, "Os ficheiros de instalação estão danificados: %1."},
    {FieldErrorCaption, "Erro da aplicação"},
    {FieldVolumeSizeText, "%1 tem %2 bytes e deveria ter %3"},
    {FieldVolumeCrcText, "%1 tem o CRC %2 e deveria ter %3"},
    {FieldVolumeDigestText, "%1 não é o ficheiro original desta instalação (o seu SHA-256 é diferente)"},
    {FieldImageSizeText, "os ficheiros descomprimem-se em %1 bytes e a imagem deveria ter %2"},
    {FieldImageCrcText, "a imagem descomprimida tem o CRC %1 e deveria ter %2"},
    {FieldImageDigestText, "a imagem descomprimida não é a original (o seu SHA-256 é diferente)"},
    {FieldStreamEndText, "os ficheiros terminam antes de os %1 bytes da imagem estarem descomprimidos"},
    {FieldUninstallCaption, "Desinstalação de %1"},
    {FieldUninstallQuestion, "Remover %1 e todos os seus ficheiros?"},
    {FieldUninstallRunningText, "%1 está em execução. Feche-o e clique em Repetir (Cancelar não remove nada)."},
    {FieldUninstallNothingText, "Não resta nada de %1 para remover."},
    {FieldUninstalledText, "%1 foi removido."},
    {FieldUninstallPartlyText, "Não foi possível remover %1 por completo."},
    {FieldRemovedHeading, "Removido:"},
    {FieldKeptHeading, "Mantido:"},
    {FieldFailedHeading, "Não foi possível remover:"},
    {FieldChangedFileText, "%1 (alterado desde a instalação)"},
    {FieldAddedFileText, "%1 (não instalado pelo programa de instalação)"},
    {FieldShortcutText, "o atalho %1 no menu Programas"},
    {FieldEntryText, "a entrada na lista de programas instalados"},
    {FieldOtherEntryText, "a entrada na lista de programas (indica outro desinstalador: %1)"},
    {FieldLaterRemovalText, "%1, no próximo arranque do Windows"},
};
DEFINE_LANGUAGE_FILE_COUNT(Portuguese);

extern const char PortugueseLicense[] =
    "CONTRATO DE LICENÇA DO SOFTWARE GLIMMERIX\n"
    "\n"
    "Leia atentamente este contrato antes de instalar o Glimmerix. Ao escolher «Aceito», aceita os seus termos; se "
    "não os aceitar, escolha «Sair» e nada será instalado.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. CONCESSÃO DE LICENÇA\n"
    "\n"
    "A Glimmerix Software Ltd. concede-lhe uma licença não exclusiva para instalar e utilizar uma cópia do "
    "Glimmerix num único computador de cada vez. Pode fazer uma cópia de segurança do software, desde que a cópia "
    "contenha todos os avisos do original. Não pode alugar, arrendar nem emprestar o software, nem transferi-lo "
    "para outra pessoa, exceto juntamente com este contrato e todas as cópias que possua.\n"
    "\n"
    "2. DIREITOS DE AUTOR\n"
    "\n"
    "O software, a sua documentação e as imagens e textos que o acompanham são propriedade da Glimmerix Software "
    "Ltd. e estão protegidos pela legislação sobre direitos de autor e por tratados internacionais. Não pode "
    "remover nem alterar qualquer aviso de direitos de autor, nem fazer engenharia inversa, descompilar ou "
    "desmontar o software, exceto na medida em que a lei que lhe é aplicável o permita expressamente, apesar desta "
    "limitação.\n"
    "\n"
    "3. GARANTIA LIMITADA\n"
    "\n"
    "A Glimmerix Software Ltd. garante que os discos de distribuição estão isentos de defeitos de material e de "
    "fabrico durante noventa dias a contar da data de compra. Para além disso, o software é fornecido tal como "
    "está, sem qualquer garantia, expressa ou implícita, incluindo garantias de comercialização e de adequação a um "
    "fim específico. Todo o risco quanto aos resultados e ao desempenho do software é seu.\n"
    "\n"
    "4. LIMITAÇÃO DE RESPONSABILIDADE\n"
    "\n"
    "Em caso algum a Glimmerix Software Ltd. ou os seus fornecedores serão responsáveis por quaisquer danos, "
    "incluindo lucros cessantes, perda de dados ou interrupção da atividade, resultantes da utilização ou da "
    "impossibilidade de utilização do software, mesmo que tenham sido avisados da possibilidade de tais danos. A "
    "sua responsabilidade total limita-se à substituição de um disco defeituoso ou ao reembolso do preço que pagou.\n"
    "\n"
    "5. DISPOSIÇÕES GERAIS\n"
    "\n"
    "Este contrato constitui o acordo integral entre si e a Glimmerix Software Ltd. relativamente ao software. Se "
    "alguma parte do mesmo for considerada inaplicável, o restante permanece em vigor. A licença termina quando "
    "destruir todas as cópias do software ou não cumprir estes termos.\n";
