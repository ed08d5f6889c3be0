/*
 * Names the keys of the translation table as compile-time constants and gathers them in ALL. Code
 * passes a constant to LocalizationManager::Get, which searches the active language's map and
 * answers MISSING when the text is absent or empty. Each value spells the constant's own name, and
 * it is the value, not the name, that has to match the table. The constants view string literals,
 * so they stay valid for the whole program and can be stored or passed on freely. A new key needs
 * a constant, an entry in ALL and a text in every language.
 */
#pragma once
#include <array>
#include <string_view>

namespace vel::text_keys {

// Every key the game looks up in the translation table. A text the code asks
// for belongs here, so a test can check that every language has it.
inline constexpr std::string_view SETTINGS = "SETTINGS";
// Keys are matched whole and with their case: HIGHSCORE and NEW_HIGHSCORE are separate entries,
// and a lookup of the first never turns up the second.
inline constexpr std::string_view HIGHSCORE = "HIGHSCORE";
inline constexpr std::string_view NEW_HIGHSCORE = "NEW_HIGHSCORE";
inline constexpr std::string_view SHARE_SCORE = "SHARE_SCORE";
inline constexpr std::string_view DOWNLOAD = "DOWNLOAD";
inline constexpr std::string_view AD_NOT_AVAILABLE = "AD_NOT_AVAILABLE";
inline constexpr std::string_view GET_MORE = "GET_MORE";
inline constexpr std::string_view OPEN = "OPEN";
inline constexpr std::string_view WORD_FROM_OUR_SPONSORS = "WORD_FROM_OUR_SPONSORS";
// SocialManager::UpdateSignInLabel shows this text while the player is signed out and SIGN_OUT
// while signed in, so the label offers the action and not the state. SIGNED_IN and SIGNED_OUT
// further down are different keys and would compile in their place.
inline constexpr std::string_view SIGN_IN = "SIGN_IN";
inline constexpr std::string_view SIGN_OUT = "SIGN_OUT";
inline constexpr std::string_view REWARDED_AD_AVAILABLE_FOR_CONTINUE = "REWARDED_AD_AVAILABLE_FOR_CONTINUE";
// The gift notifications come in pairs, a numbered key and the same key with _SUBTITLE. The number
// is part of the key, so six numbers need twelve texts in each language. Get has no fallback from
// one number to another, or from a subtitle to its main text.
inline constexpr std::string_view GIFT_NOTIFICATION_1 = "GIFT_NOTIFICATION_1";
inline constexpr std::string_view GIFT_NOTIFICATION_1_SUBTITLE = "GIFT_NOTIFICATION_1_SUBTITLE";
inline constexpr std::string_view GIFT_NOTIFICATION_2 = "GIFT_NOTIFICATION_2";
inline constexpr std::string_view GIFT_NOTIFICATION_2_SUBTITLE = "GIFT_NOTIFICATION_2_SUBTITLE";
inline constexpr std::string_view GIFT_NOTIFICATION_3 = "GIFT_NOTIFICATION_3";
inline constexpr std::string_view GIFT_NOTIFICATION_3_SUBTITLE = "GIFT_NOTIFICATION_3_SUBTITLE";
inline constexpr std::string_view GIFT_NOTIFICATION_4 = "GIFT_NOTIFICATION_4";
inline constexpr std::string_view GIFT_NOTIFICATION_4_SUBTITLE = "GIFT_NOTIFICATION_4_SUBTITLE";
inline constexpr std::string_view GIFT_NOTIFICATION_5 = "GIFT_NOTIFICATION_5";
inline constexpr std::string_view GIFT_NOTIFICATION_5_SUBTITLE = "GIFT_NOTIFICATION_5_SUBTITLE";
inline constexpr std::string_view GIFT_NOTIFICATION_6 = "GIFT_NOTIFICATION_6";
inline constexpr std::string_view GIFT_NOTIFICATION_6_SUBTITLE = "GIFT_NOTIFICATION_6_SUBTITLE";
// Paired like the gift notifications, but numbered only up to 3. Code that picks a number needs a
// separate range for each set: GIFT_NOTIFICATION_4 exists here, COMEBACK_NOTIFICATION_4 does not.
inline constexpr std::string_view COMEBACK_NOTIFICATION_1 = "COMEBACK_NOTIFICATION_1";
inline constexpr std::string_view COMEBACK_NOTIFICATION_1_SUBTITLE = "COMEBACK_NOTIFICATION_1_SUBTITLE";
inline constexpr std::string_view COMEBACK_NOTIFICATION_2 = "COMEBACK_NOTIFICATION_2";
inline constexpr std::string_view COMEBACK_NOTIFICATION_2_SUBTITLE = "COMEBACK_NOTIFICATION_2_SUBTITLE";
inline constexpr std::string_view COMEBACK_NOTIFICATION_3 = "COMEBACK_NOTIFICATION_3";
inline constexpr std::string_view COMEBACK_NOTIFICATION_3_SUBTITLE = "COMEBACK_NOTIFICATION_3_SUBTITLE";
inline constexpr std::string_view PLAY = "PLAY";
inline constexpr std::string_view TAP_HINT = "TAP_HINT";
inline constexpr std::string_view PAUSED = "PAUSED";
inline constexpr std::string_view RESUME = "RESUME";
inline constexpr std::string_view EXIT_GAME_QUESTION = "EXIT_GAME_QUESTION";
inline constexpr std::string_view YES = "YES";
inline constexpr std::string_view NO = "NO";
inline constexpr std::string_view OK = "OK";
inline constexpr std::string_view CLOSE = "CLOSE";
inline constexpr std::string_view BACK = "BACK";
inline constexpr std::string_view CONTINUE_QUESTION = "CONTINUE_QUESTION";
inline constexpr std::string_view CONTINUE = "CONTINUE";
inline constexpr std::string_view NO_THANKS = "NO_THANKS";
inline constexpr std::string_view GAME_OVER = "GAME_OVER";
inline constexpr std::string_view SCORE = "SCORE";
inline constexpr std::string_view PLAY_AGAIN = "PLAY_AGAIN";
inline constexpr std::string_view HOME = "HOME";
inline constexpr std::string_view SHARE = "SHARE";
inline constexpr std::string_view ACHIEVEMENTS = "ACHIEVEMENTS";
inline constexpr std::string_view LEADERBOARDS = "LEADERBOARDS";
inline constexpr std::string_view RATE_GAME = "RATE_GAME";
inline constexpr std::string_view FREE_GIFT = "FREE_GIFT";
inline constexpr std::string_view NEXT_GIFT = "NEXT_GIFT";
inline constexpr std::string_view COINS = "COINS";
inline constexpr std::string_view NOTIFICATION_QUESTION_TITLE = "NOTIFICATION_QUESTION_TITLE";
inline constexpr std::string_view NOTIFICATION_QUESTION = "NOTIFICATION_QUESTION";
inline constexpr std::string_view MUSIC = "MUSIC";
// Not the SOUND in SOUND::CAMERA, which ScreenshotManager hands to AudioManager to play an effect.
// The text_keys:: qualifier keeps the two apart, so write it out instead of pulling this namespace
// into vel.
inline constexpr std::string_view SOUND = "SOUND";
inline constexpr std::string_view VIBRATION = "VIBRATION";
inline constexpr std::string_view NOTIFICATIONS = "NOTIFICATIONS";
inline constexpr std::string_view LANGUAGE = "LANGUAGE";
inline constexpr std::string_view CREDITS = "CREDITS";
inline constexpr std::string_view CREDITS_TEXT = "CREDITS_TEXT";
inline constexpr std::string_view WEBSITE = "WEBSITE";
inline constexpr std::string_view FOLLOW_US = "FOLLOW_US";
inline constexpr std::string_view MORE_GAMES = "MORE_GAMES";
inline constexpr std::string_view PRIVACY_POLICY = "PRIVACY_POLICY";
inline constexpr std::string_view INVENTORY = "INVENTORY";
// SELECT and SELECTED have the same type, so the compiler cannot notice a mix-up; it would show
// only as the wrong text on screen.
inline constexpr std::string_view SELECT = "SELECT";
inline constexpr std::string_view SELECTED = "SELECTED";
inline constexpr std::string_view LOCKED = "LOCKED";
inline constexpr std::string_view LOADING = "LOADING";
inline constexpr std::string_view CONSENT_TITLE = "CONSENT_TITLE";
inline constexpr std::string_view CONSENT_TEXT = "CONSENT_TEXT";
inline constexpr std::string_view TARGETED_ADS = "TARGETED_ADS";
inline constexpr std::string_view RECORD = "RECORD";
inline constexpr std::string_view LIVESTREAM = "LIVESTREAM";
inline constexpr std::string_view STOP = "STOP";
inline constexpr std::string_view CAMERA = "CAMERA";
inline constexpr std::string_view MICROPHONE = "MICROPHONE";
inline constexpr std::string_view TOTAL_SCORE = "TOTAL_SCORE";
inline constexpr std::string_view LAST_RUN_PLACE = "LAST_RUN_PLACE";
inline constexpr std::string_view NO_RUNS_YET = "NO_RUNS_YET";
// The 10 belongs to the key and is not filled in at run time. Values that change go through
// FormatText, which replaces placeholders such as {0} in the text Get returns; Get itself leaves
// them as they stand.
inline constexpr std::string_view ACHIEVEMENT_SCORE_10 = "ACHIEVEMENT_SCORE_10";
inline constexpr std::string_view PROGRESS_PERCENT = "PROGRESS_PERCENT";
// The numbering starts again in each group, with two common, two rare and one legendary key, so a
// number alone does not identify a ball's text.
inline constexpr std::string_view BALL_COMMON_1 = "BALL_COMMON_1";
inline constexpr std::string_view BALL_COMMON_2 = "BALL_COMMON_2";
inline constexpr std::string_view BALL_RARE_1 = "BALL_RARE_1";
inline constexpr std::string_view BALL_RARE_2 = "BALL_RARE_2";
inline constexpr std::string_view BALL_LEGENDARY_1 = "BALL_LEGENDARY_1";
// Success and failure have a key each, here and for CLIP_SAVED below, so a language can word each
// sentence in full instead of having a "not" inserted.
inline constexpr std::string_view SHARE_PICTURE_SAVED = "SHARE_PICTURE_SAVED";
inline constexpr std::string_view SHARE_PICTURE_NOT_SAVED = "SHARE_PICTURE_NOT_SAVED";
inline constexpr std::string_view TAGLINE = "TAGLINE";
inline constexpr std::string_view COINS_MISSING = "COINS_MISSING";
inline constexpr std::string_view LEVEL_CAPTION = "LEVEL_CAPTION";
inline constexpr std::string_view SIGNING_IN = "SIGNING_IN";
inline constexpr std::string_view SIGNED_IN = "SIGNED_IN";
inline constexpr std::string_view SIGN_IN_FAILED = "SIGN_IN_FAILED";
inline constexpr std::string_view SIGNED_OUT = "SIGNED_OUT";
inline constexpr std::string_view LINK_NOT_OPENED = "LINK_NOT_OPENED";
inline constexpr std::string_view FOLDER_NOT_OPENED = "FOLDER_NOT_OPENED";
inline constexpr std::string_view VERSION = "VERSION";
inline constexpr std::string_view LIBRARIES = "LIBRARIES";
inline constexpr std::string_view FONTS = "FONTS";
inline constexpr std::string_view SOUND_AND_COMFORT = "SOUND_AND_COMFORT";
inline constexpr std::string_view REDUCE_MOTION = "REDUCE_MOTION";
// The spelling has to agree with the table: an entry under COLOR_SAFE would not be found, and the
// label would read MISSING.
inline constexpr std::string_view COLOUR_SAFE = "COLOUR_SAFE";
inline constexpr std::string_view WATCH = "WATCH";
inline constexpr std::string_view REPLAY_NOT_OPENED = "REPLAY_NOT_OPENED";
inline constexpr std::string_view RECORD_HELP = "RECORD_HELP";
inline constexpr std::string_view CLIP_SAVED = "CLIP_SAVED";
// The constants and ALL run in the same order, so a key left out of one list shows when the two
// are read side by side. Add new keys at the same place in both.
inline constexpr std::string_view CLIP_NOT_SAVED = "CLIP_NOT_SAVED";

// Element type and length are deduced from the entries, so adding one needs no count to be
// changed. Deduction needs a single type, which is why a bare string literal among the constants
// would not compile. Nothing ties a constant to this list: one that is left out still compiles and
// still works with Get, but code that walks ALL passes it by, and a missing translation would then
// first show as MISSING on screen. The array holds views, so no text is copied, and being
// constexpr it can also be checked at compile time.
inline constexpr std::array ALL{
    SETTINGS,
    HIGHSCORE,
    NEW_HIGHSCORE,
    SHARE_SCORE,
    DOWNLOAD,
    AD_NOT_AVAILABLE,
    GET_MORE,
    OPEN,
    WORD_FROM_OUR_SPONSORS,
    SIGN_IN,
    SIGN_OUT,
    REWARDED_AD_AVAILABLE_FOR_CONTINUE,
    GIFT_NOTIFICATION_1,
    GIFT_NOTIFICATION_1_SUBTITLE,
    GIFT_NOTIFICATION_2,
    GIFT_NOTIFICATION_2_SUBTITLE,
    GIFT_NOTIFICATION_3,
    GIFT_NOTIFICATION_3_SUBTITLE,
    GIFT_NOTIFICATION_4,
    GIFT_NOTIFICATION_4_SUBTITLE,
    GIFT_NOTIFICATION_5,
    GIFT_NOTIFICATION_5_SUBTITLE,
    GIFT_NOTIFICATION_6,
    GIFT_NOTIFICATION_6_SUBTITLE,
    COMEBACK_NOTIFICATION_1,
    COMEBACK_NOTIFICATION_1_SUBTITLE,
    COMEBACK_NOTIFICATION_2,
    COMEBACK_NOTIFICATION_2_SUBTITLE,
    COMEBACK_NOTIFICATION_3,
    COMEBACK_NOTIFICATION_3_SUBTITLE,
    PLAY,
    TAP_HINT,
    PAUSED,
    RESUME,
    EXIT_GAME_QUESTION,
    YES,
    NO,
    OK,
    CLOSE,
    BACK,
    CONTINUE_QUESTION,
    CONTINUE,
    NO_THANKS,
    GAME_OVER,
    SCORE,
    PLAY_AGAIN,
    HOME,
    SHARE,
    ACHIEVEMENTS,
    LEADERBOARDS,
    RATE_GAME,
    FREE_GIFT,
    NEXT_GIFT,
    COINS,
    NOTIFICATION_QUESTION_TITLE,
    NOTIFICATION_QUESTION,
    MUSIC,
    SOUND,
    VIBRATION,
    NOTIFICATIONS,
    LANGUAGE,
    CREDITS,
    CREDITS_TEXT,
    WEBSITE,
    FOLLOW_US,
    MORE_GAMES,
    PRIVACY_POLICY,
    INVENTORY,
    SELECT,
    SELECTED,
    LOCKED,
    LOADING,
    CONSENT_TITLE,
    CONSENT_TEXT,
    TARGETED_ADS,
    RECORD,
    LIVESTREAM,
    STOP,
    CAMERA,
    MICROPHONE,
    TOTAL_SCORE,
    LAST_RUN_PLACE,
    NO_RUNS_YET,
    ACHIEVEMENT_SCORE_10,
    PROGRESS_PERCENT,
    BALL_COMMON_1,
    BALL_COMMON_2,
    BALL_RARE_1,
    BALL_RARE_2,
    BALL_LEGENDARY_1,
    SHARE_PICTURE_SAVED,
    SHARE_PICTURE_NOT_SAVED,
    TAGLINE,
    COINS_MISSING,
    LEVEL_CAPTION,
    SIGNING_IN,
    SIGNED_IN,
    SIGN_IN_FAILED,
    SIGNED_OUT,
    LINK_NOT_OPENED,
    FOLDER_NOT_OPENED,
    VERSION,
    LIBRARIES,
    FONTS,
    SOUND_AND_COMFORT,
    REDUCE_MOTION,
    COLOUR_SAFE,
    WATCH,
    REPLAY_NOT_OPENED,
    RECORD_HELP,
    CLIP_SAVED,
    CLIP_NOT_SAVED,
};

}  // namespace vel::text_keys
