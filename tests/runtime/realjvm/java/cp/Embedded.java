package cp;

public class Embedded {}
