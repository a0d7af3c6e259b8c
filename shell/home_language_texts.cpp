/*
 * Holds the home screen's translations as a fixed table, one row for each label, and answers two
 * requests from it: the whole table, or the caption that precedes a bonus day's number. A row
 * names its label by holder and path together, and carries its texts in the order of
 * Languages::VALUES. The position of a language in that list is therefore the only link between a
 * stored language and its text, and reordering the list means reordering every row here and the
 * day captions too. Nothing in this code touches the scene or the settings; callers find the
 * labels and write the texts.
 */
#include "shell/home_language_texts.h"

namespace game {

namespace {

using Holder = HomeLanguageTexts::Holder;

// In the order of Languages::VALUES. The save-sync prompt's "bundle_name" shows the game's
// earlier title in every language.
const std::array<HomeLanguageTexts::Entry, HomeLanguageTexts::COUNT> ENTRIES = {{
    {Holder::DailyBonus, "Panel/daily_rew_text",
     {"Daily Rewards", "Récompenses quotidiennes", "Tägliche Belohnungen", "Recompensas diarias", "Premi giornalieri", "Recompensas diárias", "Ежедневные награды", "毎日の報酬", "일일 보상"}},
    {Holder::DailyBonus, "Panel/claim_btn/claim_text",
     {"Claim", "Prétendre", "Anspruch", "Reclamación", "Richiesta", "afirmação", "Запрос", "請求", "청구"}},
    {Holder::DailyBonus, "Panel/come_back_text",
     {"Come back tomorrow for more rewards", "Revenez demain pour plus de récompenses", "Kommen Sie morgen wieder für mehr Belohnungen", "Vuelve mañana para más recompensas", "Torna domani per più premi", "Volte amanhã para mais recompensas", "Приходите завтра, чтобы получить больше наград", "明日はもっと報いのために戻って来なさい", "내일 보상으로 더 돌아와."}},
    {Holder::ExitPrompt, "Panel/exit_text",
     {"Exit", "Sortie", "Ausgang", "Salida", "Uscita", "Saída", "Выход", "出口", "출구"}},
    {Holder::ExitPrompt, "Panel/exit_data/more_cust_text",
     {"More Customers to come", "Plus de clients à venir", "Mehr Kunden kommen zu kommen", "Más clientes a venir", "Più clienti a venire", "Mais clientes virão", "Больше клиентов", "より多くの顧客が来る", "앞으로 더 많은 고객"}},
    {Holder::ExitPrompt, "Panel/exit_data/want_exit_text",
     {"Do you want to exit?", "Voulez-vous sortir??", "Möchtest du aussteigen?", "¿Quieres salir?", "Vuoi uscire?", "Deseja sair?", "Вы хотите выйти?", "退室しますか？", "종료 하시겠습니까?"}},
    {Holder::ExitPrompt, "Panel/exit_data/rate_btn/rate_us_text",
     {"Rate Us", "taux  nous", "Preis uns", "tarifa nos", "Vota noi", "taxa nos", "ставка нас", "レート 米国", "율 우리"}},
    {Holder::ExitPrompt, "Panel/exit_data/yes_btn/Label",
     {"Yes", "Oui", "Ja", "Sí", "sì", "sim", "да", "はい", "예"}},
    {Holder::ExitPrompt, "Panel/exit_data/no_btn/Label",
     {"No", "De", "Nein", "No", "No", "Não", "из", "いいえ", "아니"}},
    {Holder::SettingsPrompt, "Panel/set_text",
     {"Settings", "Paramètres", "Einstellungen", "Ajustes", "impostazioni", "Configurações", "Настройки", "設定", "설정"}},
    {Holder::LanguagePrompt, "Panel/language_text",
     {"Languages", "Langues", "Sprachen", "Idiomas", "Le lingue", "línguas", "Языки", "言語", "언어"}},
    {Holder::LevelMap, "select_level",
     {"Level Screen", "Écran de niveau", "Level Bildschirm", "Pantalla de nivel", "Schermata di livello", "Tela de nível", "Экран уровня", "レベルスクリーン", "레벨 스크린"}},
    {Holder::Tutorial, "tut_welcome1/call_out/Label",
     {"Welcome to Hospital.", "Bienvenue à l'hôpital.", "Willkommen im Krankenhaus.", "Bienvenido al Hospital.", "Benvenuti in ospedale.", "Bem vindo ao Hospital.", "Добро пожаловать в больницу.", "病院へようこそ。", "병원에 오신 것을 환영합니다."}},
    {Holder::Tutorial, "tut_welcome2/call_out/Label",
     {"This is your new hospital.", "Ceci est votre nouvel hôpital.", "Das ist dein neues Krankenhaus.", "Este es tu nuevo hospital.", "Questo è il tuo nuovo ospedale.", "Este é o seu novo hospital.", "Это ваша новая больница.", "これはあなたの新しい病院です。", "이것은 새로운 병원입니다."}},
    {Holder::Tutorial, "tut_welcome3/call_out/Label",
     {"Let me teach you some basics of the hospital.", "Laissez-moi vous apprendre quelques bases de l'hôpital.", "Lassen Sie mich Ihnen einige Grundlagen des Krankenhauses beibringen.", "Déjame enseñarte algunos conceptos básicos del hospital.", "Lascia che ti insegni alcune nozioni di base dell'ospedale.", "Deixe-me ensinar algumas noções básicas do hospital.", "Позвольте мне научить вас основам больницы.", "病院の基本を教えてあげましょう。", "병원의 기본 사항을 알려 드리겠습니다."}},
    {Holder::Tutorial, "tut1/call_out/Label",
     {"Here is your new hospital.", "Voici l'hôpital", "Hier ist das Krankenhaus.", "Aquí está el hospital.", "Ecco l'ospedale.", "Aqui é o hospital.", "Вот больница.", "ここは病院です。", "여기 병원이 있습니다."}},
    {Holder::SaveSync, "DataValue",
     {"Do you want to synchronize  your data from server ?", "Voulez-vous synchroniser vos données à partir du serveur?", "Möchten Sie Ihre Daten vom Server synchronisieren?", "¿Desea sincronizar sus datos del servidor?", "Vuoi sincronizzare i tuoi dati dal server?", "Deseja sincronizar seus dados com o servidor?", "Вы хотите синхронизировать свои данные с сервера?", "サーバーからデータを同期しますか？", "서버의 데이터를 동기화 하시겠습니까?"}},
    {Holder::SaveSync, "bundle_name",
     {"Merlowe", "Merlowe", "Merlowe", "Merlowe", "Merlowe", "Merlowe", "Merlowe", "Merlowe", "Merlowe"}},
    {Holder::SaveSync, "YesBtn/Label",
     {"Yes", "Oui", "Ja", "Sí", "sì", "sim", "да", "はい", "예"}},
    {Holder::SaveSync, "NoBtn/Label",
     {"No", "De", "Nein", "No", "No", "Não", "из", "いいえ", "아니"}},
    {Holder::VideoOffer, "Panel/videoBg/lbl",
     {"Get Free Coins", "Obtenez des pièces gratuites", "Bekomme kostenlose Münzen", "Conseguir monedas gratis", "Ottieni monete gratis", "Receba moedas grátis", "Получите бесплатные монеты", "無料のコインを手に入れよう", "무료 동전 얻기"}},
    {Holder::VideoOffer, "Panel/videoBg/lbl_2",
     {"Watch this video ad and earn additional coins!!", "Regardez cette annonce vidéo et gagnez des pièces supplémentaires !!", "Sieh dir diese Videoanzeige an und verdiene zusätzliche Münzen!", "Mira ahora ¡Mira este video publicitario y gana monedas adicionales!", "Guarda questo annuncio video e guadagna monete aggiuntive !!", "Veja este anúncio em vídeo e ganhe moedas adicionais !!", "Посмотрите видеоролик и заработайте дополнительные монеты!", "今すぐ見るこのビデオ広告を見て、追加のコインを獲得しよう！", "이 비디오 광고를보고 추가 동전을 버십시오 !!"}},
    {Holder::VideoOffer, "Panel/videoBg/okBtn/Label",
     {"Watch Now", "Regarde maintenant", "Schau jetzt", "Ver ahora", "Guarda ora", "Assista agora", "Смотри", "今見る", "지금보기"}},
}};

// These follow the same language order as the rows above, because day_prefix uses one index for
// both the language and its caption. Each caption ends in a space since the number is joined on
// directly: "Day " followed by "3" reads "Day 3", and without the space it would read "Day3".
constexpr Languages::Texts DAY_PREFIXES = {"Day ", "journée ", "Tag ", "día ", "giorno ",
                                           "dia ", "день ", "日 ", "일 "};

}  // namespace

// Hands out the table itself by reference, with no copy made. The array has a fixed size, so a new
// row needs COUNT raised with it: too many rows fail to compile, while too few leave empty rows at
// the end, which would carry the first holder, DailyBonus, and an empty path.
const std::array<HomeLanguageTexts::Entry, HomeLanguageTexts::COUNT>& HomeLanguageTexts::entries() { return ENTRIES; }

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// may keep it without copying. The language is passed in, not read from the settings here, so the
// result depends on nothing but the argument.
std::string_view HomeLanguageTexts::day_prefix(std::string_view language) {
    // The lookup gives no index for a language outside the list, and that has to be tested before
    // the captions are indexed.
    auto i = Languages::index_of(language);
    // An unknown language gives an empty view, not the English caption. A caller that puts it
    // before the number then shows the number alone, such as "3".
    return i ? DAY_PREFIXES[*i] : std::string_view{};
}

}  // namespace game
