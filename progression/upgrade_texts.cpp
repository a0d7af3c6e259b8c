/*
 * Looks up the upgrade screens' wording in tables fixed at compile time and formats countdown
 * times. A lookup takes two steps: the enum value picks a row here, then Languages::text_for picks
 * the column for the language. An empty result is passed on unchanged, so the caller decides what
 * stays on screen. The tables are tied to their enums by position alone, which means that a row
 * and its enumerator must be added, moved or removed together. Nothing here keeps state between
 * calls, and the time format is the same in every language.
 */
#include "progression/upgrade_texts.h"

#include <array>
#include <cstddef>

#include "shell/languages.h"

namespace game {

namespace {

using Texts = Languages::Texts;

// Rows in the order of ScreenText; columns in the order of Languages::VALUES.
constexpr std::array<Texts, 22> SCREEN_TEXTS = {{
    {"Opening Hospital...", "Ouverture de l'hôpital ...", "Krankenhaus wird geöffnet...", "Abriendo el hospital...",
     "Opening Hospital ...", "Abrindo o hospital...", "Открываем больницу...", "病院を開いています...", "병원 여는 중..."},
    {"Filling store...", "Magasin de remplissage...", "Lager wird gefüllt...", "Llenando la tienda...",
     "Riempimento del negozio...", "Enchendo a loja...", "Заполняем склад...", "ストアを補充中...", "상점 채우는 중..."},
    {"Loading counters...", "Chargement des compteurs...", "Theken werden geladen...", "Cargando mostradores...",
     "Caricamento dei banchi...", "Carregando balcões...", "Загружаем стойки...", "カウンターを読み込み中...",
     "카운터 불러오는 중..."},
    {"Getting Ready...", "Se préparer...", "Mach dich bereit...", "Preparándose...", "Prepararsi...",
     "Preparando-se...", "Приготовьтесь...", "準備中...", "준비 중..."},
    {"Upgrades", "Mises à jour", "Verbesserungen", "Mejoras", "Aggiornamenti", "Melhorias", "Улучшения",
     "アップグレード", "업그레이드"},
    {"Upgrade-", "Surclassement-", "Verbesserung-", "Mejora-", "Aggiornamento-", "Melhoria-", "Улучшение-",
     "アップグレード-", "업그레이드-"},
    {"Upgrade will increase your profit by 25%", "La mise à niveau augmentera votre bénéfice de 25%",
     "Das Upgrade erhöht deinen Gewinn um 25%", "La mejora aumentará tus ganancias un 25%",
     "L'aggiornamento aumenterà il tuo profitto del 25%", "A melhoria aumentará seu lucro em 25%",
     "Улучшение увеличит вашу прибыль на 25%", "アップグレードで利益が25%増えます",
     "업그레이드하면 수익이 25% 증가합니다"},
    {"Full Upgrade", "Mise à jour complète", "Voll aufgerüstet", "Mejora completa", "Aggiornamento completo",
     "Melhoria completa", "Полное улучшение", "フルアップグレード", "최대 업그레이드"},
    {"Briefing", "Briefing", "Anweisung", "Instrucciones", "Istruzioni", "Instruções", "Задание", "説明", "브리핑"},
    {"Target :", "Cible :", "Ziel :", "Objetivo :", "Obiettivo :", "Meta :", "Цель :", "目標 :", "목표 :"},
    {"Patients :", "Patients :", "Patienten :", "Pacientes :", "Pazienti :", "Pacientes :", "Пациенты :", "患者 :",
     "환자 :"},
    {"Level", "Niveau", "Ebene", "Nivel", "Livello", "Nível", "Уровень", "レベル", "레벨"},
    {"Time :", "Temps :", "Zeit :", "Tiempo :", "Tempo :", "Tempo :", "Время :", "時間 :", "시간 :"},
    {"Finish Now", "terminer à présent", "Jetzt beenden", "Terminar ahora", "Finisci ora", "Terminar agora",
     "Завершить сейчас", "今すぐ完了", "지금 완료"},
    {"Do You Want To Finish Now ?", "Voulez-vous finir maintenant?", "Möchtest du jetzt beenden ?",
     "¿Quieres terminar ahora?", "Vuoi finire adesso?", "Você quer terminar agora?", "Хотите завершить сейчас?",
     "今すぐ完了しますか？", "지금 완료하시겠습니까?"},
    {"Play", "Jouer", "Spielen", "Jugar", "Giocare", "Toque", "Играть", "遊びます", "놀이"},
    {"Here you will get the current level target. Try to treat patients within given time.",
     "Ici, vous obtiendrez la cible de niveau actuelle. Essayez de traiter les patients dans un délai donné.",
     "Hier siehst du das Ziel des aktuellen Levels. Versuche, die Patienten in der vorgegebenen Zeit zu behandeln.",
     "Aquí verás el objetivo del nivel actual. Intenta tratar a los pacientes en el tiempo dado.",
     "Qui vedrai l'obiettivo del livello attuale. Cerca di curare i pazienti entro il tempo stabilito.",
     "Aqui você verá a meta do nível atual. Tente tratar os pacientes dentro do tempo dado.",
     "Здесь вы увидите цель текущего уровня. Постарайтесь вылечить пациентов за отведённое время.",
     "ここで現在のレベルの目標がわかります。制限時間内に患者を治療しましょう。",
     "여기에서 현재 레벨의 목표를 확인할 수 있습니다. 주어진 시간 안에 환자를 치료해 보세요."},
    {"Tap on medical store to upgrade it.", "Appuyez sur le magasin médical pour le mettre à niveau.",
     "Tippe auf den Medizinladen, um ihn zu verbessern.", "Toca la tienda médica para mejorarla.",
     "Tocca il negozio medico per aggiornarlo.", "Toque na loja médica para melhorá-la.",
     "Нажмите на аптеку, чтобы улучшить её.", "医療ストアをタップしてアップグレードしましょう。",
     "의료 상점을 눌러 업그레이드하세요."},
    {"Tap on Buy button to purchase it.", "Appuyez sur le bouton Acheter pour l'acheter.",
     "Tippe auf Kaufen, um es zu erwerben.", "Toca el botón Comprar para adquirirlo.",
     "Tocca il pulsante Acquista per comprarlo.", "Toque no botão Comprar para adquiri-lo.",
     "Нажмите кнопку «Купить», чтобы приобрести.", "購入ボタンをタップして購入しましょう。",
     "구매 버튼을 눌러 구입하세요."},
    {"Room has been upgraded.", "La chambre a été améliorée.", "Der Raum wurde verbessert.",
     "La sala ha sido mejorada.", "La stanza è stata aggiornata.", "A sala foi melhorada.", "Комната улучшена.",
     "部屋がアップグレードされました。", "방이 업그레이드되었습니다."},
    {"New medicine is available now.", "Un nouveau médicament est disponible maintenant.",
     "Ein neues Medikament ist jetzt verfügbar.", "Ya hay un nuevo medicamento disponible.",
     "Un nuovo farmaco è ora disponibile.", "Um novo remédio está disponível agora.", "Доступно новое лекарство.",
     "新しい薬が使えるようになりました。", "새로운 약을 사용할 수 있습니다."},
    {"Counter capacity has been upgraded.", "La capacité du comptoir a été améliorée.",
     "Die Kapazität der Theke wurde erhöht.", "La capacidad del mostrador ha sido mejorada.",
     "La capacità del banco è stata aumentata.", "A capacidade do balcão foi melhorada.",
     "Вместимость стойки увеличена.", "カウンターの容量がアップグレードされました。",
     "카운터 용량이 업그레이드되었습니다."},
}};
// CounterUpgraded is the last enumerator with value 21, so 22 rows are required. The check
// compares only the declared size: two swapped rows still compile and show the wrong text, and a
// row left out of the braces leaves an empty one at the end. When an enumerator is added after
// CounterUpgraded, name the new last one here, raise the size and add its row in the same place.
static_assert(SCREEN_TEXTS.size() == static_cast<std::size_t>(ScreenText::CounterUpgraded) + 1);

// Rows in the order of KindText.
constexpr std::array<Texts, 5> KIND_TEXTS = {{
    {"Upgrade will increase capacity by 6", "La mise à niveau augmentera la capacité de 6",
     "Das Upgrade erhöht die Kapazität um 6", "La mejora aumentará la capacidad en 6",
     "L'aggiornamento aumenterà la capacità di 6", "A melhoria aumentará a capacidade em 6",
     "Улучшение увеличит вместимость на 6", "アップグレードで容量が6増えます", "업그레이드하면 용량이 6 증가합니다"},
    {"Upgrade will increase capacity by 3", "La mise à niveau augmentera la capacité de 3",
     "Das Upgrade erhöht die Kapazität um 3", "La mejora aumentará la capacidad en 3",
     "L'aggiornamento aumenterà la capacità di 3", "A melhoria aumentará a capacidade em 3",
     "Улучшение увеличит вместимость на 3", "アップグレードで容量が3増えます", "업그레이드하면 용량이 3 증가합니다"},
    {"Upgrade will give you extra 5 coins as bonus.", "La mise à niveau vous donnera 5 pièces supplémentaires en bonus.",
     "Das Upgrade gibt dir 5 zusätzliche Münzen als Bonus.", "La mejora te dará 5 monedas extra como bonificación.",
     "L'aggiornamento ti darà 5 monete extra come bonus.", "A melhoria dará 5 moedas extras de bônus.",
     "Улучшение даст вам 5 дополнительных монет в качестве бонуса.", "アップグレードでボーナスとして5コインが追加されます。",
     "업그레이드하면 보너스로 5코인을 더 받습니다."},
    {"Upgrade will give you extra 20 coins for each treatment.",
     "La mise à niveau vous donnera 20 pièces supplémentaires pour chaque traitement.",
     "Das Upgrade gibt dir 20 zusätzliche Münzen für jede Behandlung.",
     "La mejora te dará 20 monedas extra por cada tratamiento.",
     "L'aggiornamento ti darà 20 monete extra per ogni trattamento.",
     "A melhoria dará 20 moedas extras por cada tratamento.",
     "Улучшение даст вам 20 дополнительных монет за каждое лечение.", "アップグレードで治療ごとに20コインが追加されます。",
     "업그레이드하면 치료마다 20코인을 더 받습니다."},
    {"Upgrade will give you new medicine.", "Upgrade vous donnera un nouveau médicament.",
     "Das Upgrade gibt dir ein neues Medikament.", "La mejora te dará un nuevo medicamento.",
     "L'aggiornamento ti darà un nuovo farmaco.", "A melhoria dará um novo remédio.",
     "Улучшение даст вам новое лекарство.", "アップグレードで新しい薬が手に入ります。",
     "업그레이드하면 새로운 약을 받습니다."},
}};
// The same check for the kind texts: NewMedicine has value 4, so five rows. The amounts, such as
// 6, 3, 5 and 20, are written into each translation, so changing what an upgrade gives means
// editing all nine columns of its row.
static_assert(KIND_TEXTS.size() == static_cast<std::size_t>(KindText::NewMedicine) + 1);

// A single row, so it needs no enum or size check. Its columns must keep the order used by the
// tables above, English first and Korean last, because the same text_for reads it.
constexpr Texts ALREADY_UPGRADED = {"Already Upgraded", "Déjà mis à jour", "Bereits aktualisiert", "Ya actualizado",
                                    "Già aggiornato", "Já atualizado", "Уже обновлено", "すでにアップグレード済み",
                                    "이미 업그레이드 됨"};

}  // namespace

// FullUpgrade, for example, has value 7 and reads the eighth row, the one starting with "Full
// Upgrade". Row and language are independent: the row is settled before the language is looked at,
// so an unknown language yields an empty result whichever text was asked for.
std::optional<std::string> UpgradeTexts::screen(ScreenText which, std::string_view language) {
    // An enum class does not convert to an index by itself, hence the cast. The array access
    // checks no bounds, so the value must be one of the named enumerators and never a number cast
    // from elsewhere.
    return Languages::text_for(SCREEN_TEXTS[static_cast<std::size_t>(which)], language);
}

// Works like screen but on its own table, with rows counted from 0 again: Treatment20 has value 3
// and reads the row about 20 extra coins for each treatment. KindText being a separate type keeps
// a ScreenText value from being used here by mistake.
std::optional<std::string> UpgradeTexts::kind(KindText which, std::string_view language) {
    // The same unchecked access as in screen, here with only five rows, so values 0 to 4 are
    // valid.
    return Languages::text_for(KIND_TEXTS[static_cast<std::size_t>(which)], language);
}

// Follows the same rule as the two lookups above, so callers can treat all three results alike:
// set the label when there is a text, leave it alone when there is none.
std::optional<std::string> UpgradeTexts::already_upgraded(std::string_view language) {
    return Languages::text_for(ALREADY_UPGRADED, language);
}

// Used for the countdown label, where both finish-now paths write it with 0 to show "0:00" once
// the step is done.
std::string UpgradeTexts::minutes_seconds(int seconds) {
    // Without this the remainder of a negative count would itself be negative, and -5 would come
    // out as "0:0-5".
    if (seconds < 0) seconds = 0;
    // Minutes are not carried into hours, so 3600 seconds read "60:00" and 3725 read "62:05".
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    // Only the seconds are padded to two digits: 7 seconds read "0:07" and 59 read "0:59".
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace game
