// Turkish, in Windows-1254: what mkdist init --language tr writes.
// Turkish puts the verb last, so the completion question names the program after a colon; the
// agree button says "Katılıyorum", which fits it where "Kabul Ediyorum" would not.
#include "../mkdist_languages.h"

// Holds the Turkish wording of the setup program and its uninstaller as field and text pairs, with
// the licence below. Turkish hangs case endings on nouns, so several texts put a fixed noun after
// %1 to carry the ending, as in "%1 dosyasının" and "%1 ürününden", and the value can be any name.
// Where the product's name is written out, the ending follows an apostrophe and fits that name's
// last vowel, so another name may need other endings. In Windows-1254 ı, ş and ğ are the bytes FD,
// FE and F0, which Windows-1252 would show as ý, þ and ð.
extern const TTranslation TurkishTexts[] = {
    {FieldBannerTitle, "Glimmerix Kurulumu"},
    {FieldConfirmExitText, "Kurulum programından gerçekten çıkmak istiyor musunuz?"},
    {FieldAbortedText, "Kurulum işlemi sonlandırıldı."},
    {FieldWrongDiskText, "Bu doğru disk değil.\nLütfen doğru diski takın ve Enter tuşuna basın"},
    {FieldSuccessText, "Glimmerix başarıyla kuruldu.\n\nŞimdi çalıştırmak ister misiniz: "},
    {FieldMainText, "Lütfen Glimmerix'in kurulacağı sürücüyü ve klasörü girin. Önerilen sürücüyü ve klasörü kabul "
                    "etmek için ENTER tuşuna basmanız yeterlidir."},
    {FieldLicenseNote, "Glimmerix'i kurmak ve kullanmak için yukarıdaki Lisans Sözleşmesi'ni kabul etmelisiniz. "
                       "Kabul etmiyorsanız Çıkış'a tıklayın."},
    {FieldIProgressText, "Glimmerix dosyaları kuruluyor."},
    {FieldProgressText, "Glimmerix dosyaları açılıyor:"},
    {FieldGroupText, "Lütfen Glimmerix'in kullanacağı program grubunun adını girin. Önerilen adı kabul etmek için "
                     "ENTER tuşuna basmanız yeterlidir."},
    {FieldMainCaption, "Hedef Klasör"},
    {FieldLicenseCaption, "Lisans Sözleşmesi"},
    {FieldProgressCaption, "Lütfen bekleyin..."},
    {FieldGroupCaption, "Program Grubu"},
    {FieldOkButton, "Tamam"},
    {FieldCancelButton, "İptal"},
    {FieldAgreeButton, "Katılıyorum"},
    {FieldExitButton, "Çıkış"},
    {FieldLicenseHeading, "ÖNEMLİ: Lütfen aşağıdaki Lisans Sözleşmesi'ni okuyun"},
    {FieldDisk2Prompt, "Lütfen 2 numaralı diski takın"},
    {FieldDisk3Prompt, "Lütfen 3 numaralı diski takın"},
    {FieldExitCaption, "%1 Kurulumundan Çıkış"},
    {FieldDiskSpaceText, "Disk dolu: kurulum için hedef sürücüde %1 bayt gerekiyor, boş alan %2"},
    {FieldDamagedText, "Kurulum dosyaları bozuk: %1."},
    {FieldErrorCaption, "Uygulama Hatası"},
    {FieldVolumeSizeText, "%1 dosyasının boyutu %2 bayt, %3 olmalı"},
    {FieldVolumeCrcText, "%1 dosyasının CRC değeri %2, %3 olmalı"},
    {FieldVolumeDigestText, "%1, bu kurulumun oluşturulduğu dosya değil (SHA-256 değeri farklı)"},
    {FieldImageSizeText, "dosyalar açıldığında %1 bayt tutuyor, görüntü %2 olmalı"},
    {FieldImageCrcText, "açılan görüntünün CRC değeri %1, %2 olmalı"},
    {FieldImageDigestText, "açılan görüntü, bu kurulumun oluşturulduğu görüntü değil (SHA-256 değeri farklı)"},
    {FieldStreamEndText, "dosyalar, görüntünün %1 baytı açılmadan bitiyor"},
    {FieldUninstallCaption, "%1 Kaldırma"},
    {FieldUninstallQuestion, "%1 ve tüm dosyaları kaldırılsın mı?"},
    {FieldUninstallRunningText, "%1 çalışıyor. Kapatın, sonra Yeniden Dene'yi tıklatın (İptal hiçbir şeyi kaldırmaz)."},
    {FieldUninstallNothingText, "%1 ürününden kaldırılacak bir şey kalmadı."},
    {FieldUninstalledText, "%1 kaldırıldı."},
    {FieldUninstallPartlyText, "%1 tamamen kaldırılamadı."},
    {FieldRemovedHeading, "Kaldırılanlar:"},
    {FieldKeptHeading, "Korunanlar:"},
    {FieldFailedHeading, "Kaldırılamayanlar:"},
    {FieldChangedFileText, "%1 (kurulumdan sonra değiştirilmiş)"},
    {FieldAddedFileText, "%1 (kurulum programı yüklemedi)"},
    {FieldShortcutText, "Programlar menüsündeki %1 kısayolu"},
    {FieldEntryText, "yüklü programlar listesindeki kayıt"},
    {FieldOtherEntryText, "programlar listesindeki kayıt (başka bir kaldırma programını gösteriyor: %1)"},
    {FieldLaterRemovalText, "%1, Windows bir sonraki başlatılışında"},
};
// Follows the table because the length of TurkishTexts is deduced from its initialiser and is not
// known before the closing brace; a count taken by sizeof in another source file, from a
// declaration with empty brackets, would not compile. The argument is the prefix that TurkishTexts
// and TurkishLicense share, so the names should change together. Each pair states its own field,
// and a missing pair is not an error to the compiler: the array just comes out one shorter. When a
// field is added to one language's table, compare the other tables by hand.
DEFINE_LANGUAGE_FILE_COUNT(Turkish);

// The licence tells the reader to choose “Katılıyorum” or “Çıkış”, which are the texts of
// FieldAgreeButton and FieldExitButton above; change a button and this paragraph has to follow.
// The curly marks are the bytes 93 and 94 in Windows-1254 and need no escape inside the literal.
// Capital headings are typed out with their dotted İ, as in LİSANS, because plain upper-casing in
// the C locale turns i into a dotless I, another letter in Turkish. The five numbered sections
// match those of the Swedish licence one for one, so a changed term should be changed in both.
extern const char TurkishLicense[] =
    "GLIMMERIX YAZILIM LİSANS SÖZLEŞMESİ\n"
    "\n"
    "Glimmerix'i kurmadan önce lütfen bu sözleşmeyi dikkatle okuyun. “Katılıyorum” düğmesini seçerek koşullarını "
    "kabul etmiş olursunuz; kabul etmiyorsanız “Çıkış” düğmesini seçin, hiçbir şey kurulmaz.\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "1. LİSANS VERİLMESİ\n"
    "\n"
    "Glimmerix Software Ltd. size, Glimmerix'in bir kopyasını aynı anda tek bir bilgisayara kurmanız ve orada "
    "kullanmanız için münhasır olmayan bir lisans verir. Orijinalin tüm bildirimlerini taşıması koşuluyla yazılımın "
    "bir yedek kopyasını alabilirsiniz. Yazılımı kiralayamaz, finansal kiralamaya veremez veya ödünç veremezsiniz; "
    "bu sözleşme ve elinizdeki tüm kopyalarla birlikte olmadıkça yazılımı başka bir kişiye devredemezsiniz.\n"
    "\n"
    "2. TELİF HAKKI\n"
    "\n"
    "Yazılım, belgeleri ve onunla birlikte gelen resimler ve metinler Glimmerix Software Ltd.'ye aittir ve telif "
    "hakkı yasaları ile uluslararası antlaşmalarla korunmaktadır. Hiçbir telif hakkı bildirimini kaldıramaz veya "
    "değiştiremezsiniz; sizin için geçerli olan yasa bu sınırlamaya rağmen açıkça izin vermedikçe yazılıma tersine "
    "mühendislik uygulayamaz, yazılımı kaynak koda dönüştüremez veya parçalarına ayıramazsınız.\n"
    "\n"
    "3. SINIRLI GARANTİ\n"
    "\n"
    "Glimmerix Software Ltd., dağıtım disklerinin satın alma tarihinden itibaren doksan gün boyunca malzeme ve "
    "işçilik kusurlarından arınmış olduğunu garanti eder. Bunun dışında yazılım, açık veya örtülü hiçbir garanti "
    "olmaksızın, ticari elverişlilik ve belirli bir amaca uygunluk garantileri de dâhil olmak üzere, olduğu gibi "
    "sağlanır. Yazılımın sonuçları ve performansıyla ilgili tüm risk size aittir.\n"
    "\n"
    "4. SORUMLULUĞUN SINIRLANDIRILMASI\n"
    "\n"
    "Glimmerix Software Ltd. veya tedarikçileri, bu tür zararların olasılığı kendilerine bildirilmiş olsa bile, "
    "yazılımın kullanılmasından veya kullanılamamasından doğan kâr kaybı, veri kaybı veya iş kesintisi dâhil hiçbir "
    "zarardan hiçbir durumda sorumlu tutulamaz. Toplam sorumlulukları, kusurlu bir diskin değiştirilmesi veya "
    "ödediğiniz bedelin iade edilmesiyle sınırlıdır.\n"
    "\n"
    "5. GENEL HÜKÜMLER\n"
    "\n"
    "Bu sözleşme, yazılımla ilgili olarak sizinle Glimmerix Software Ltd. arasındaki anlaşmanın tamamıdır. Herhangi "
    "bir bölümünün uygulanamaz olduğu tespit edilirse geri kalanı yürürlükte kalır. Lisans, yazılımın tüm "
    "kopyalarını yok ettiğinizde veya bu koşullara uymadığınızda sona erer.\n";
