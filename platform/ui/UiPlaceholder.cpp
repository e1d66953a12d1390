// The window layer grows here.
namespace platform {}
