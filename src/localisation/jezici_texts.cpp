/*
 * Holds the label texts as constants, each row paired with its language index, and finds a row by
 * comparing that index. Position and index are not the same: as 15 and 19 have no row, language 16
 * sits at position 15 and language 20 at position 18. Jezici copies a row into its labels slot by
 * slot, so the order inside a row must match the order of the labels. A row written with fewer
 * than twelve texts still compiles; the slots left over are empty and would blank their labels.
 */
#include "localisation/jezici_texts.h"

#include <utility>

namespace {

// Slots: 0 NO, 1 YES, 2 and 3 the quit question, 4 the language (naming the
// language itself), 5 to 7 the levels easy, medium, hard, 8 and 9 music on and
// off, 10 and 11 very easy and very hard.
constexpr std::pair<int, JeziciRow> rows[] = {
    {0, {"NO", "YES", "Quit...Are you sure?", "Quit...Are you sure?", "LANGUAGE", "LEVEL  : EASY",
         "LEVEL  : MEDIUM", "LEVEL  : HARD", "MUSIC  : ON", "MUSIC  : OFF", "LEVEL  : VERY EASY",
         "LEVEL  : VERY HARD"}},
    {1, {"NON", "OUI", "Quittez...Etes Vous Sûr?", "Quittez...Etes Vous Sûr?", "Langue:Fr",
         "NIVEAU : FACILE", "NIVEAU : MOYEN", "NIVEAU : DIFFICILE", "MUSIQUE : OUI",
         "MUSIQUE : NON", "NIVEAU : TRÈS FACILE", "NIVEAU : TRÈS DIFFICILE"}},
    {2, {"NEIN", "JA", "Beenden... bist du sicher?", "Beenden... bist du sicher?", "Sprache:De",
         "STUFE : LEICHT", "STUFE : MITTEL", "STUFE : SCHWER", "MUSIK : AN", "MUSIK : AUS",
         "STUFE : SEHR LEICHT", "STUFE : SEHR SCHWER"}},
    {3, {"NO", "SÌ", "Uscire...Sei sicuro?", "Uscire...Sei sicuro?", "Lingua:It",
         "LIVELLO : FACILE", "LIVELLO : MEDIO", "LIVELLO : DIFFICILE", "MUSICA : SÌ",
         "MUSICA : NO", "LIVELLO : MOLTO FACILE", "LIVELLO : MOLTO DIFFICILE"}},
    {4, {"NO", "SÍ", "Salir...¿Estás seguro?", "Salir...¿Estás seguro?", "Idioma:Es",
         "NIVEL : FÁCIL", "NIVEL : MEDIO", "NIVEL : DIFÍCIL", "MÚSICA : SÍ", "MÚSICA : NO",
         "NIVEL : MUY FÁCIL", "NIVEL : MUY DIFÍCIL"}},
    {5, {"NÃO", "SIM", "Sair...Tem certeza?", "Sair...Tem certeza?", "Idioma:Pt",
         "NÍVEL : FÁCIL", "NÍVEL : MÉDIO", "NÍVEL : DIFÍCIL", "MÚSICA : LIGADA",
         "MÚSICA : DESLIGADA", "NÍVEL : MUITO FÁCIL", "NÍVEL : MUITO DIFÍCIL"}},
    {6, {"НЕТ", "ДА", "Выйти...Вы уверены?", "Выйти...Вы уверены?", "Язык:рус.",
         "УРОВЕНЬ : ЛЕГКО", "УРОВЕНЬ : СРЕДНЕ", "УРОВЕНЬ : СЛОЖНО", "МУЗЫКА : ВКЛ",
         "МУЗЫКА : ВЫКЛ", "УРОВЕНЬ : ОЧЕНЬ ЛЕГКО", "УРОВЕНЬ : ОЧЕНЬ СЛОЖНО"}},
    {7, {"NIE", "TAK", "Wyjść...Czy na pewno?", "Wyjść...Czy na pewno?", "Język:Pl",
         "POZIOM : ŁATWY", "POZIOM : ŚREDNI", "POZIOM : TRUDNY", "MUZYKA : WŁ.", "MUZYKA : WYŁ.",
         "POZIOM : BARDZO ŁATWY", "POZIOM : BARDZO TRUDNY"}},
    {8, {"NE", "ANO", "Ukončit...Jste si jisti?", "Ukončit...Jste si jisti?", "Jazyk:Cz",
         "ÚROVEŇ : SNADNÁ", "ÚROVEŇ : STŘEDNÍ", "ÚROVEŇ : TĚŽKÁ", "HUDBA : ZAP", "HUDBA : VYP",
         "ÚROVEŇ : VELMI SNADNÁ", "ÚROVEŇ : VELMI TĚŽKÁ"}},
    {9, {"NEJ", "JA", "Avsluta...Är du säker?", "Avsluta...Är du säker?", "Språk:Sv",
         "NIVÅ : LÄTT", "NIVÅ : MEDEL", "NIVÅ : SVÅR", "MUSIK : PÅ", "MUSIK : AV",
         "NIVÅ : MYCKET LÄTT", "NIVÅ : MYCKET SVÅR"}},
    {10, {"NEE", "JA", "Afsluiten...Weet je het zeker?", "Afsluiten...Weet je het zeker?",
          "Taal:Nl", "NIVEAU : MAKKELIJK", "NIVEAU : GEMIDDELD", "NIVEAU : MOEILIJK",
          "MUZIEK : AAN", "MUZIEK : UIT", "NIVEAU : HEEL MAKKELIJK", "NIVEAU : HEEL MOEILIJK"}},
    // Serbian and Croatian share every text but the music pair.
    {11, {"NE", "DA", "Izlaz...Da li ste sigurni?", "Izlaz...Da li ste sigurni?", "Jezik:Srp/Hrv",
          "NIVO : LAKO", "NIVO : SREDNJE", "NIVO : TEŠKO", "Muzika: Ukljuceno",
          "Muzika: Iskljuceno", "NIVO : VRLO LAKO", "NIVO : VRLO TEŠKO"}},
    {12, {"NE", "DA", "Izlaz...Da li ste sigurni?", "Izlaz...Da li ste sigurni?", "Jezik:Srp/Hrv",
          "NIVO : LAKO", "NIVO : SREDNJE", "NIVO : TEŠKO", "Glazba:Ukljuceno", "Glazba:Iskljuceno",
          "NIVO : VRLO LAKO", "NIVO : VRLO TEŠKO"}},
    {13, {"HAYIR", "EVET", "Çıkış...Emin misiniz?", "Çıkış...Emin misiniz?", "Dil:Tur",
          "SEVİYE : KOLAY", "SEVİYE : ORTA", "SEVİYE : ZOR", "MÜZİK : AÇIK", "MÜZİK : KAPALI",
          "SEVİYE : ÇOK KOLAY", "SEVİYE : ÇOK ZOR"}},
    {14, {"否", "是", "您是否确定要退出？", "您是否确定要退出？", "语言：中文", "难度：简单",
          "难度：中等", "难度：困难", "音乐：开", "音乐：关", "难度：非常简单", "难度：非常困难"}},
    {16, {"TIDAK", "YA", "Keluar...Anda yakin?", "Keluar...Anda yakin?", "Bahasa:Id",
          "LEVEL : MUDAH", "LEVEL : SEDANG", "LEVEL : SULIT", "MUSIK : HIDUP", "MUSIK : MATI",
          "LEVEL : SANGAT MUDAH", "LEVEL : SANGAT SULIT"}},
    {17, {"아니요", "예", "정말 종료하시겠습니까?", "정말 종료하시겠습니까?", "언어:한국어",
          "난이도 : 쉬움", "난이도 : 보통", "난이도 : 어려움", "음악 : 켜짐", "음악 : 꺼짐",
          "난이도 : 매우 쉬움", "난이도 : 매우 어려움"}},
    {18, {"いいえ", "はい", "本当に終了しますか？", "本当に終了しますか？", "言語：日本語",
          "レベル：かんたん", "レベル：ふつう", "レベル：むずかしい", "音楽：オン", "音楽：オフ",
          "レベル：とてもかんたん", "レベル：とてもむずかしい"}},
    {20, {"ΟΧΙ", "ΝΑΙ", "Έξοδος...Είστε σίγουροι;", "Έξοδος...Είστε σίγουροι;", "Γλώσσα:Ελ",
          "ΕΠΙΠΕΔΟ : ΕΥΚΟΛΟ", "ΕΠΙΠΕΔΟ : ΜΕΤΡΙΟ", "ΕΠΙΠΕΔΟ : ΔΥΣΚΟΛΟ", "ΜΟΥΣΙΚΗ : ΝΑΙ",
          "ΜΟΥΣΙΚΗ : ΟΧΙ", "ΕΠΙΠΕΔΟ : ΠΟΛΥ ΕΥΚΟΛΟ", "ΕΠΙΠΕΔΟ : ΠΟΛΥ ΔΥΣΚΟΛΟ"}},
    {21, {"KHÔNG", "CÓ", "Thoát...Bạn có chắc không?", "Thoát...Bạn có chắc không?",
          "Ngôn ngữ:Vi", "CẤP ĐỘ : DỄ", "CẤP ĐỘ : VỪA", "CẤP ĐỘ : KHÓ", "NHẠC : BẬT",
          "NHẠC : TẮT", "CẤP ĐỘ : RẤT DỄ", "CẤP ĐỘ : RẤT KHÓ"}},
    // Romanian shows the English level texts.
    {22, {"NU", "DA", "Ieșire...Sunteți sigur?", "Ieșire...Sunteți sigur?", "Limba:Ro",
          "LEVEL  : EASY", "LEVEL  : MEDIUM", "LEVEL  : HARD", "MUZICĂ : PORNITĂ",
          "MUZICĂ : OPRITĂ", "LEVEL  : VERY EASY", "LEVEL  : VERY HARD"}},
    {23, {"НЕ", "ДА", "Изход...Сигурни ли сте?", "Изход...Сигурни ли сте?", "Език:Бг",
          "НИВО : ЛЕСНО", "НИВО : СРЕДНО", "НИВО : ТРУДНО", "МУЗИКА : ВКЛ", "МУЗИКА : ИЗКЛ",
          "НИВО : МНОГО ЛЕСНО", "НИВО : МНОГО ТРУДНО"}},
    {24, {"TIDAK", "YA", "Keluar...Anda pasti?", "Keluar...Anda pasti?", "Bahasa : My",
          "TAHAP : MUDAH", "TAHAP : SEDERHANA", "TAHAP : SUKAR", "MUZIK : HIDUP", "MUZIK : MATI",
          "TAHAP : SANGAT MUDAH", "TAHAP : SANGAT SUKAR"}},
};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. The texts are views of string literals and live as long. Jezici::Lokalizuj
// uses the result without a null test once it has ruled out bad indexes and the two picture
// languages. A language added to the table in languages.cpp and shown as text therefore needs a
// row here too, or that call would go through a null pointer.
const JeziciRow* jeziciRow(int index) {
    // The row has to be bound by reference: its address is returned, and the address of a copy
    // would be dead as soon as the loop moved on. The search compares the stored index and does
    // not use it as a position, which is what allows gaps. For 16 it passes the rows 0 to 14 and
    // matches the next one. The first match wins, so a second row with the same index would never
    // be reached.
    for (const auto& [language, row] : rows)
        if (language == index) return &row;
    // For 15 the search goes from row 14 to row 16 and on to the end without a match, so the gap
    // itself is what yields null. Giving 15 or 19 a row would not turn it into a text language by
    // itself: Lokalizuj tests for those two before it asks for a row.
    return nullptr;
}
