/*
 * Keeps the wording of the achievements screen in compile-time tables and hands it out by row and
 * language. Row words come from one table of English defaults and from one block per language,
 * while the screen captions have a table of their own. Both language tables are read with the
 * index that Languages::index_of gives, so a lookup is one search for the language and then plain
 * array access. A tier's description is not stored whole: the words carry its two halves, which
 * are joined around the target on request.
 */
#include "progression/achievement_texts.h"

#include <array>

#include "progression/achievement_table.h"
#include "shell/languages.h"

namespace game {

namespace {

using RowWords = std::array<AchievementWords, AchievementTable::COUNT>;

// One entry per achievement in the row order of AchievementTable, so index 0 is the coin row in
// both. These are not copies of the English block below: the blood pressure row is "BP Check" here
// and "BP Test" there, and the unlock row begins with a capital only here. An edit to one table
// does not reach the other.
constexpr RowWords OWN = {{
    {"Earn Coins", "Earn ", " Coins."},
    {"Serve Medicine", "Serve Medicine ", " times."},
    {"Cure Patients", "Cure ", " patients."},
    {"Lost Patients", "Lost ", " patients."},
    {"Unlock Levels", "Unlock ", " levels."},
    {"Dermatology Test", "Complete ", " Dermatology LAB test."},
    {"ECG Test", "Complete ", " ECG LAB test."},
    {"Cardiology Test", "Complete ", " Cardiology LAB test."},
    {"BP Check", "Complete ", " BP test."},
    {"Serve Attandant", "Serve attendant for ", " times"},
}};

// By language, in the order of Languages::VALUES.
constexpr std::array<RowWords, Languages::COUNT> BY_LANGUAGE = {{
    {{
        {"Earn Coins", "Earn ", " Coins."},
        {"Serve Medicine", "Serve Medicine ", " times."},
        {"Cure Patients", "Cure ", " patients."},
        {"Lost Patients", "Lost ", " patients."},
        {"Unlock Levels", "unlock ", " levels."},
        {"Dermatology Test", "Complete ", " Dermatology LAB test."},
        {"ECG Test", "Complete ", " ECG LAB test."},
        {"Cardiology Test", "Complete ", " Cardiology LAB test."},
        {"BP Test", "Complete ", " BP LAB test."},
        {"Serve Attandant", "Serve attendant for ", " times."},
    }},
    {{
        {"Gagner des pièces", "Gagner ", " pièces."},
        {"Servir des médicaments", "Servir des médicaments ", " fois."},
        {"Guérir des patients", "Guérir ", " patients."},
        {"Patients perdus", "Perdre ", " patients."},
        {"Débloquer des niveaux", "Débloquer ", " niveaux."},
        {"Test de dermatologie", "Terminer ", " tests LAB de dermatologie."},
        {"Test ECG", "Terminer ", " tests LAB ECG."},
        {"Test de cardiologie", "Terminer ", " tests LAB de cardiologie."},
        {"Test de tension", "Terminer ", " tests de tension LAB."},
        {"Servir les accompagnants", "Servir les accompagnants ", " fois."},
    }},
    {{
        {"Münzen verdienen", "Verdiene ", " Münzen."},
        {"Medizin servieren", "Medizin servieren ", " mal."},
        {"Patienten heilen", "Heile ", " Patienten."},
        {"Verlorene Patienten", "Verliere ", " Patienten."},
        {"Level freischalten", "Schalte ", " Level frei."},
        {"Dermatologie-Test", "Komplett ", " Dermatologie-LAB-Test."},
        {"EKG-Test", "Komplett ", " EKG-LAB-Test."},
        {"Kardiologie-Test", "Komplett ", " Kardiologie-LAB-Test."},
        {"Blutdruck-Test", "Komplett ", " Blutdruck-LAB-Test."},
        {"Begleiter bedienen", "Begleiter bedienen ", " mal."},
    }},
    {{
        {"Ganar monedas", "Gana ", " monedas."},
        {"Servir medicina", "Servir medicina ", " veces."},
        {"Curar pacientes", "Cura ", " pacientes."},
        {"Pacientes perdidos", "Pacientes ", " perdidos."},
        {"Desbloquear niveles", "Desbloquea ", " niveles."},
        {"Prueba de dermatología", "Completa ", " pruebas LAB de dermatología."},
        {"Prueba de ECG", "Completa ", " pruebas LAB de ECG."},
        {"Prueba de cardiología", "Completa ", " pruebas LAB de cardiología."},
        {"Prueba de presión", "Completa ", " pruebas LAB de presión."},
        {"Servir acompañante", "Servir acompañante ", " veces."},
    }},
    {{
        {"Guadagna monete", "Guadagna ", " monete."},
        {"Servire medicine", "Servire medicine ", " volte."},
        {"Curare i pazienti", "Cura ", " pazienti."},
        {"Pazienti persi", "Perdi ", " pazienti."},
        {"Sblocca livelli", "Sblocca ", " livelli."},
        {"Test dermatologico", "Completa ", " test LAB dermatologici."},
        {"Test ECG", "Completa ", " test LAB ECG."},
        {"Test cardiologico", "Completa ", " test LAB cardiologici."},
        {"Test della pressione", "Completa ", " test LAB della pressione."},
        {"Servire accompagnatore", "Servire accompagnatore ", " volte."},
    }},
    {{
        {"Ganhar moedas", "Ganhe ", " moedas."},
        {"Servir remédios", "Servir remédios ", " vezes."},
        {"Curar pacientes", "Cure ", " pacientes."},
        {"Pacientes perdidos", "Perca ", " pacientes."},
        {"Desbloquear níveis", "Desbloqueie ", " níveis."},
        {"Teste de dermatologia", "Complete ", " testes LAB de dermatologia."},
        {"Teste de ECG", "Complete ", " testes LAB de ECG."},
        {"Teste de cardiologia", "Complete ", " testes LAB de cardiologia."},
        {"Teste de pressão", "Complete ", " testes LAB de pressão."},
        {"Servir acompanhante", "Servir acompanhante ", " vezes."},
    }},
    {{
        {"Заработать монеты", "Заработайте ", " монет."},
        {"Выдать лекарства", "Выдайте лекарства ", " раз."},
        {"Вылечить пациентов", "Вылечите ", " пациентов."},
        {"Потерянные пациенты", "Потеряйте ", " пациентов."},
        {"Открыть уровни", "Откройте ", " уровней."},
        {"Дерматологический тест", "Пройдите ", " дерматологических тестов."},
        {"ЭКГ тест", "Пройдите ", " тестов ЭКГ."},
        {"Кардиологический тест", "Пройдите ", " кардиологических тестов."},
        {"Тест давления", "Пройдите ", " тестов давления."},
        {"Обслужить сопровождающих", "Обслужите сопровождающих ", " раз."},
    }},
    {{
        {"コインを稼ぐ", "コインを ", " 枚稼ぐ。"},
        {"薬を提供する", "薬を ", " 回提供する。"},
        {"患者を治す", "患者を ", " 人治す。"},
        {"失った患者", "患者を ", " 人失う。"},
        {"レベルを解除", "レベルを ", " 個解除する。"},
        {"皮膚科テスト", "皮膚科ラボテストを ", " 回完了する。"},
        {"心電図テスト", "心電図ラボテストを ", " 回完了する。"},
        {"心臓病テスト", "心臓病ラボテストを ", " 回完了する。"},
        {"血圧テスト", "血圧テストを ", " 回完了する。"},
        {"サービスアテンダント", "サービスアテンダント", " 回."},
    }},
    {{
        {"코인 획득", "코인 ", " 개 획득."},
        {"약 제공", "약 제공 ", " 회."},
        {"환자 치료", "환자 ", " 명 치료."},
        {"잃은 환자", "환자 ", " 명 잃음."},
        {"레벨 잠금 해제", "레벨 ", " 개 잠금 해제."},
        {"피부과 검사", "피부과 LAB 검사 ", " 회 완료."},
        {"심전도 검사", "심전도 LAB 검사 ", " 회 완료."},
        {"심장학 검사", "심장학 LAB 검사 ", " 회 완료."},
        {"혈압 검사", "혈압 검사 ", " 회 완료."},
        {"서비스 교환 원", "에 대한 서비스 교환 원 ", " 회."},
    }},
}};

// One entry per language in the same order as BY_LANGUAGE, because the same index reads both. A
// new language needs an entry here and a block there at the same position. Too few entries would
// still compile: the array would fill its tail with empty texts, and the screen would get blank
// captions instead of none.
constexpr std::array<AchievementCaptions, Languages::COUNT> CAPTIONS = {{
    {"Achivements", "Achivement Complete", "Reward :", "Claim"},
    {"Réalisations", "Achèvement réussi", "Récompense :", "Prétendre"},
    {"Erfolge", "Leistung abgeschlossen", "Belohnung :", "Anspruch"},
    {"Logros", "Logro completo", "Recompensa :", "Reclamación"},
    {"realizzazioni", "Realizzazione Completa", "Ricompensa :", "Richiesta"},
    {"Realizações", "Conclusão completa", "Recompensa :", "Afirmação"},
    {"достижения", "Достижение завершено", "Награда :", "Запрос"},
    {"実績", "アチーブメント完了", "褒賞 :", "請求"},
    {"업적", "업적 완료", "보상 :", "청구"},
}};

}  // namespace

// Here at() checks the row and throws std::out_of_range for 10 or more, while the lookup by
// language answers a bad row with nothing. The reference points to static data and stays valid for
// the whole run.
const AchievementWords& AchievementTexts::own(std::size_t row) { return OWN.at(row); }

// The result is a copy, but a cheap one: its string views point to literals that live as long as
// the program. Language index 2 with row 0 gives "Münzen verdienen", "Verdiene " and " Münzen.".
std::optional<AchievementWords> AchievementTexts::row(std::size_t row, std::string_view language) {
    const auto index = Languages::index_of(language);
    // Both tests must come before the array access, since operator[] checks nothing and an empty
    // optional must not be dereferenced.
    if (!index || row >= AchievementTable::COUNT) return std::nullopt;
    return BY_LANGUAGE[*index][row];
}

// Depends on the language alone. An unknown language gives nothing rather than the English
// captions, so the caller must be ready to go on without them.
std::optional<AchievementCaptions> AchievementTexts::captions(std::string_view language) {
    const auto index = Languages::index_of(language);
    if (!index) return std::nullopt;
    // No range check follows, so this relies on index_of returning positions below
    // Languages::COUNT.
    return CAPTIONS[*index];
}

// Adds no blanks and no digit grouping, so the spacing must be part of the words: "Earn ", 10000
// and " Coins." give "Earn 10000 Coins.". Splitting the text in two lets each language place the
// number where its grammar wants it, as in "Schalte 25 Level frei.". The words are the same for
// every target and do not adapt to the number.
std::string AchievementTexts::description(const AchievementWords& words, int target) {
    return std::string(words.begin) + std::to_string(target) + std::string(words.end);
}

}  // namespace game
