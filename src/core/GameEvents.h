#pragma once

namespace core {

/// What happens in a song.
enum class GameSceneEvent {
    /// The notes are ready: the countdown begins.
    LoginNote,
    GameStart,
    /// The countdown is over: the tracks begin.
    SoundStart,
    GamePause,
    GameResume,
    NoteCreate,
    NoteTrigger,
    NoteMiss,
    NotePerfect,
    NoteCool,
    NoteCanTrigger,
    NoteOtherTrigger,
    Note_Belong_Self,
    Note_Belong_Other,
    Atk_Boss,
    SpecialSceneFar,
    SpecialSceneNear,
    OverGame,
    Revive,
    ReviveSuccess,
    AtkShake,
    DeadShake,
    DeadEnd,
    PlayerTurn,
    FinaleOtherHead,
    SceneShake,
    AgainGame,
    NoteShit,
    Note_Btn_Up,
    Note_Belong_O,
    Note_Belong_Focusother,
    Camera_Return,
    Short_Note_Btn_Up,
    Short_Note_Left_Btn,
    Short_Note_Right_Btn,
    Short_Note_Up_Btn,
    Short_Note_Down_Btn,
    Short_Note_Left_Btn_Up,
    Short_Note_Right_Btn_Up,
    Short_Note_Up_Btn_Up,
    Short_Note_Down_Btn_Up,
    Shake,
    Camera_Add_box,
    Camera_Return_box,
    ReactorBeep,
    PlayVideo,
    PlayTalk,
    HudFade,
    HudFadeNote,
    RedToBlack,
    Camera_Add,
    Camera_Extra,
    Camera_Add_null,
    Camera_Add_null_cat,
    Camera_MoveToIn,
    Camera_MOVEX,
    Camera_Deep,
    SceneUIMaskStart,
    SceneUIMaskCloss,
    CameraThing,
    CanvansUIChange,
    RankOver,
    MouseAttack,
    note_type,
    GameWarning,
    TutorialError,
};

/// The menus and their skin model.
enum class GameEvent {
    HideGameOverInter,
    changeSkin,
    Dely,
    ShowPlayerAnim,
    DragPlayerModel,
    ShowPreviewArea,
    PreviewSkin,
    BannerShow,
    BannerHide,
    ReCordScrollY,
};

/// Saved data changed: every view of it redraws.
enum class DataEvent { DataRefresh };

/// `ToGame` tells the freshly loaded play scene its song.
enum class MainSceneEvent { ToMian, ToGame, ToAgainPlay };

}  // namespace core
