// The engine's own ad service: initialised once with a game id and a test-mode flag, it loads
// and shows ads by placement id and reports each step to the listener given with the call, on
// the main thread, at a later frame. Listeners must outlive the answers they wait for.
#pragma once

#include <string>

namespace platform {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdsLoadError { Unknown, Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class AdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, Internal };
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

class AdsInitializationListener {
public:
    virtual ~AdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class AdsLoadListener {
public:
    virtual ~AdsLoadListener() = default;
    virtual void OnAdsAdLoaded(const std::string& adUnitId) = 0;
    virtual void OnAdsFailedToLoad(const std::string& adUnitId, AdsLoadError error, const std::string& message) = 0;
};

class AdsShowListener {
public:
    virtual ~AdsShowListener() = default;
    virtual void OnAdsShowFailure(const std::string& adUnitId, AdsShowError error, const std::string& message) = 0;
    virtual void OnAdsShowStart(const std::string& adUnitId) = 0;
    virtual void OnAdsShowClick(const std::string& adUnitId) = 0;
    virtual void OnAdsShowComplete(const std::string& adUnitId, AdsShowCompletionState showCompletionState) = 0;
};

class EngineAdService {
public:
    virtual ~EngineAdService() = default;

    virtual void initialize(const std::string& game_id, bool test_mode, AdsInitializationListener* listener) = 0;
    virtual void load(const std::string& placement_id, AdsLoadListener* listener) = 0;
    virtual void show(const std::string& placement_id, AdsShowListener* listener) = 0;
};

}  // namespace platform
