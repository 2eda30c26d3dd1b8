#pragma once

#include <string>

// What the hardware and its system say about themselves.
namespace Platform::Device
{

std::string model();
std::string operatingSystem();

// The English name of the system's language, such as "German"; "English" when it is not known.
std::string systemLanguage();

// The window stands for a phone's screen of a fixed physical width, so the density follows its width in pixels.
float dotsPerInch();
void SetScreenWidth(int pixels);

// The stand-in services are local, so the device counts as online until it is told otherwise.
bool isOnline();
void SetOnline(bool isOnline);

} // namespace Platform::Device
