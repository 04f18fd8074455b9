package cp;

public class InSecondJar {}
