#pragma once
// Fixed names of the services layer.
namespace salon {

struct SDKDefine {
    // Adapter class names are a package name followed by this.
    static constexpr const char* SDK_SCRIPT_SUFFIX = "SDKManager";
    // The services configuration: resource folder and file name.
    static constexpr const char* SDK_CONFIG_FILE_PATH = "Configs";
    static constexpr const char* SDK_CONFIG_FILE_NAME = "SDKConfig.json";
    static constexpr const char* VERSION = "v2.2.0";
    // This app's page in the phone's store.
    static constexpr const char* APP_PACKAGE_ID = "com.rougestudio.salon";
};

}  // namespace salon
